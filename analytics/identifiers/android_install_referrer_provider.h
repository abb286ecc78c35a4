#pragma once

#include <nlohmann/json_fwd.hpp>

#include <atomic>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "platform/device/bridge.h"

namespace Korrelo::Lumeta {

// What the store says led to this install. The store is asked until it has answered once; later
// runs read the answer from the preferences.
class AndroidInstallReferrerProvider {
 public:
  static void Fetch();
  // The referrer is known, or known not to come in this run. A silent store leaves it false.
  static bool IsFetched() { return s_isFetched.load(std::memory_order_acquire); }
  // An object, or null when there is none or it is not fetched yet.
  static std::shared_ptr<const nlohmann::json> GetReferrerData() {
    return IsFetched() ? _referrerData : nullptr;
  }

 private:
  class InstallReferrerStateListener;

  static void StartConnection();
  static Task<> CacheWhenFetched();
  static void ReadReferrerDetails(Bridge& bridge);
  static void DisconnectClient();
  static void Publish() { s_isFetched.store(true, std::memory_order_release); }

  inline static bool s_isAsked = false;
  inline static std::atomic<bool> s_isFetched = false;
  // From the start of the connection until IsFetched, these three belong to the listener's thread.
  inline static std::shared_ptr<const nlohmann::json> _referrerData;
  inline static std::string _referrerText;
  inline static NativeValue _referrerClient;
};

}  // namespace Korrelo::Lumeta
