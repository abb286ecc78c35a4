/*
 * Turns an attribution token into a JSON post to the server, then reports the outcome through one
 * of two events that the caller passes in. The request is built first, and an empty token ends the
 * coroutine before anything is sent. Once a reply arrives, it is logged and its status alone
 * decides which event is raised, if any.
 */
#include "analytics/attribution/ad_attribution_sender.h"

#include <nlohmann/json.hpp>

#include "engine/device/application.h"
#include "engine/json/json.h"
#include "engine/net/net.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace Korrelo::Lumeta {
namespace {

constexpr std::string_view kEndpoint = "/stat/ads/apple/search-ads";
constexpr int kSuccess = 200;
constexpr int kBadRequest = 400;
constexpr int kUnprocessableEntity = 422;
// The cut is made after the token has been replaced in the reply, so a token lying across the
// limit leaves no fragment in the log.
constexpr std::size_t kMaxLoggedReply = 1000;

std::string ToText(const AdAttributionRequest& request) {
  return CompactJson({{"attributionToken", request.attributionToken},
                      {"vendorID", request.vendorID},
                      {"bundleID", request.bundleID}});
}

}  // namespace

std::optional<AdAttributionRequest> MakeAdAttributionRequest(const std::string& token) {
  if (token.empty()) return std::nullopt;
  const std::string bundleId = Application::PackageId();
  // An empty package id is replaced by a marker: token "abc" then gives {"abc", "no_vendor",
  // "no_bundle_id"}.
  return AdAttributionRequest{token, "no_vendor", bundleId.empty() ? "no_bundle_id" : bundleId};
}

// The token is taken by value because the coroutine outlives the call. The events are only pointed
// to, so they must still exist when the reply comes.
Task<> PostAdAttributionToken(std::string token, const Event<>* accepted, const Event<>* failed) {
  Log::Info("[MMP] handle PostAdAttribution request");
  const std::optional<AdAttributionRequest> request = MakeAdAttributionRequest(token);
  if (!request) {
    Log::Info("[MMP] AdAttributionRequest is null");
    co_return;
  }
  Log::Info("[MMP] GetRequest: AdAttributionRequest");

  const HttpResponse reply =
      co_await Net::Send(HttpRequest::PostJson(Net::ServerUrl(kEndpoint), ToText(*request)));
  // The token stays out of the log, also when the server quotes it.
  Log::Info("[MMP] {}", ReplaceAll(reply.body, token, "...").substr(0, kMaxLoggedReply));

  if (reply.Succeeded()) {
    // A success with a status other than 200 ends without an event, so a listener keeps whatever
    // it has stored.
    if (reply.status != kSuccess) co_return;
    accepted->Raise();
    Log::Info("[MMP] Request sent successfully");
  } else if (reply.status == kBadRequest) {
    Log::Info("[MMP] Attribution token not valid");
    failed->Raise();
  } else {
    // This status only adds a log line; it fails in the same way as the other errors.
    if (reply.status == kUnprocessableEntity) Log::Info("[MMP] Validation error");
    failed->Raise();
    Log::Info("{}", reply.error);
  }
}

}  // namespace Korrelo::Lumeta
