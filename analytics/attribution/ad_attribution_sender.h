#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/event.h"

namespace Korrelo::Lumeta {

struct AdAttributionRequest {
  std::string attributionToken;
  std::string vendorID;
  std::string bundleID;
};

// Nothing for an empty token.
std::optional<AdAttributionRequest> MakeAdAttributionRequest(const std::string& token);
// Raises one of the events, or neither when there is no token or the reply is neither yes nor no.
Task<> PostAdAttributionToken(std::string token, const Event<>* accepted, const Event<>* failed);

// Posts an ad network's token to the maker's server. The app and the toolkit each have a sender,
// with events of its own.
template <class Copy>
class BasicAdAttributionSender {
 public:
  inline static Event<> OnSentSuccesfully;
  inline static Event<> OnSentFailed;

  static std::optional<AdAttributionRequest> GetRequest(const std::string& token) {
    return MakeAdAttributionRequest(token);
  }
  static Task<> PostAdAttribution(std::string token) {
    return PostAdAttributionToken(std::move(token), &OnSentSuccesfully, &OnSentFailed);
  }
};

class AdAttributionSender : public BasicAdAttributionSender<AdAttributionSender> {};

}  // namespace Korrelo::Lumeta

namespace Korrelo::Analytics {

class AdAttributionSender : public Lumeta::BasicAdAttributionSender<AdAttributionSender> {};

}  // namespace Korrelo::Analytics
