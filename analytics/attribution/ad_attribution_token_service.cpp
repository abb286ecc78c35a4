/*
 * Keeps the delivery state of a token in the preferences and updates it from a sender's events.
 * Initialize loads the token and subscribes, TrackFirstStart posts it, and the accepted event
 * removes the token and leaves a mark that prevents further posts.
 */
#include "analytics/attribution/ad_attribution_token_service.h"

#include "engine/device/prefs.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr std::string_view kTokenKey = "attribution-token";
constexpr std::string_view kAcceptedKey = "ad-attribution-first-success";

void HandleSuccess() {
  Log::Info("[AttributionTokenService] [MMP] token send successfully");
  Prefs::Delete(kTokenKey);
  Prefs::SetInt(kAcceptedKey, 1);
}

// The stored token and the missing mark are left as they are, so a later run posts again.
void HandleFailure() { Log::Info("[AttributionTokenService] [MMP] token send FAILED"); }

}  // namespace

// Only the presence of the key counts, not its value.
bool BasicAdAttributionTokenService::IsTokenRequestRequired() { return !Prefs::Has(kAcceptedKey); }

void BasicAdAttributionTokenService::Initialize() {
  Log::Info("[AdAttributionTokenService] [MMP] SERVICE");
  if (IsTokenRequestRequired()) {
    _token = Prefs::GetString(kTokenKey);
    Log::Info("[AdAttributionTokenService] [MMP] token initialized: ");
  } else {
    Log::Info("[AdAttributionTokenService] [MMP] attribution token is not required: ");
  }
  _accepted.Subscribe(*this, HandleSuccess);
  _failed.Subscribe(*this, HandleFailure);
}

void BasicAdAttributionTokenService::TrackFirstStart() {
  if (IsTokenRequestRequired()) {
    // An empty _token needs no check here, because the post then ends without raising an event.
    Run(PostAdAttributionToken(_token, &_accepted, &_failed));
  } else {
    Log::Info("[AttributionTokenService] [MMP] token has been sent already");
  }
}

void BasicAdAttributionTokenService::Dispose() {
  _accepted.Unsubscribe(*this);
  _failed.Unsubscribe(*this);
}

}  // namespace Korrelo::Lumeta
