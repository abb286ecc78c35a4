/*
 * Gets the install referrer once per run: from the preferences if an earlier run stored it,
 * otherwise from the store's client over the bridge. The store answers on a thread of the phone's,
 * where the listener fills the shared text and parsed object, drops the client and then publishes
 * the flag. A task run on the kept scene waits for that flag and saves the text. Until the flag is
 * set, code outside the listener must leave the shared fields alone.
 */
#include "analytics/identifiers/android_install_referrer_provider.h"

#include <nlohmann/json.hpp>

#include "analytics/identifiers/analytics_constants.h"
#include "analytics/identifiers/mmp_log.h"
#include "engine/device/phone.h"
#include "engine/device/prefs.h"
#include "engine/json/json.h"
#include "engine/scene/scenes.h"

namespace Korrelo::Lumeta {
namespace {

constexpr int kResponseOk = 0;

constexpr std::pair<const char*, const char*> kMembersAndGetters[] = {
    {"install_referrer", "getInstallReferrer"},
    {"referrer_click_timestamp_seconds", "getReferrerClickTimestampSeconds"},
    {"install_begin_timestamp_seconds", "getInstallBeginTimestampSeconds"},
    {"google_play_instant", "getGooglePlayInstantParam"},
    {"referrer_click_timestamp_server_seconds", "getReferrerClickTimestampServerSeconds"},
    {"install_begin_timestamp_server_seconds", "getInstallBeginTimestampServerSeconds"},
    {"install_version", "getInstallVersion"},
};

// False when the phone's side failed.
template <class Step>
bool Attempt(Step step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    MMPLog::Log(error.what(), Log::Level::Warning);
    return false;
  }
}

// Anything but an object, such as [1], gives null, which Fetch takes to mean that nothing is
// cached.
std::shared_ptr<const nlohmann::json> ParseReferrer(std::string_view text) {
  nlohmann::json referrer = ParseUntrustedJson(text);
  return referrer.is_object() ? std::make_shared<nlohmann::json>(std::move(referrer)) : nullptr;
}

std::string ReferrerDetailsToJson(Bridge& bridge, const NativeValue& details) {
  const NativeValue json = bridge.New("org.json.JSONObject");
  // Each member has its own Attempt, so a getter that throws costs only its own key and the others
  // still go in.
  for (const auto& [member, getter] : kMembersAndGetters) {
    // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): it loses a binding a lambda captures
    Attempt([&] { json.Call("put", member, details.Call(getter)); });
  }
  return json.Call("toString").AsString();
}

}  // namespace

// Called on a thread of the phone's.
class AndroidInstallReferrerProvider::InstallReferrerStateListener final : public NativeObject {
 public:
  NativeValue Invoke(std::string_view method, const NativeArgs& args) override {
    // The store calls again after a reconnection, when the data is no longer this thread's.
    if (method != "onInstallReferrerSetupFinished" || IsFetched()) return {};
    // A failed read must not escape, because the steps below still have to run: without Publish,
    // CacheWhenFetched would go on waiting.
    Attempt([&] {
      if (args.at(0).AsInt() == kResponseOk) ReadReferrerDetails(_bridge);
    });
    Attempt(DisconnectClient);
    // Comes last, since the release store is what hands the fields over to a thread that sees
    // IsFetched return true.
    Publish();
    return {};
  }

 private:
  Bridge& _bridge = Android();
};

void AndroidInstallReferrerProvider::Fetch() {
  if (std::exchange(s_isAsked, true)) return;

  _referrerData = ParseReferrer(Prefs::GetString(AnalyticsConstants::s_AndroidInstallReferrerKey));
  // A cached referrer or a connection that throws settles the matter at once. Otherwise the
  // listener publishes.
  if (_referrerData || !Attempt(StartConnection)) return Publish();
  Scenes::Kept().Run(CacheWhenFetched());
}

void AndroidInstallReferrerProvider::StartConnection() {
  const NativeValue context = Android().CurrentActivity().Call("getApplicationContext");
  const NativeValue client = Android()
                                 .Class("com.android.installreferrer.api.InstallReferrerClient")
                                 .Call("newBuilder", context)
                                 .Call("build");
  // Stored before the connection starts, because the listener may run on its own thread at once
  // and reads this field.
  _referrerClient = client;
  client.Call("startConnection", std::make_shared<InstallReferrerStateListener>());
}

Task<> AndroidInstallReferrerProvider::CacheWhenFetched() {
  co_await Until(IsFetched);
  // Without a referrer nothing is saved, so the next run asks the store again.
  if (!_referrerData) co_return;
  Prefs::SetString(AnalyticsConstants::s_AndroidInstallReferrerKey, _referrerText);
  Prefs::Save();
}

void AndroidInstallReferrerProvider::ReadReferrerDetails(Bridge& bridge) {
  if (_referrerClient.IsNull()) return;
  const NativeValue details = _referrerClient.Call("getInstallReferrer");
  if (details.IsNull()) return;
  _referrerText = ReferrerDetailsToJson(bridge, details);
  _referrerData = ParseReferrer(_referrerText);
}

void AndroidInstallReferrerProvider::DisconnectClient() {
  if (_referrerClient.IsNull()) return;
  _referrerClient.Call("endConnection");
  _referrerClient = {};
}

}  // namespace Korrelo::Lumeta
