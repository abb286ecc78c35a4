/*
 * Gives the app an event client whose start events carry install data, and a host that owns the
 * single instance. Creating the client through the host also initializes it, which begins the
 * fetch that the start events wait for. The accessors expose the same data that goes into those
 * events.
 */
#pragma once

#include <functional>

#include "analytics/client/basic_analytics_sender.h"

namespace Korrelo::Lumeta {

// The app's event client:
//
//   AnalyticsSenderHost::Instance()->AnalyticsSender().TrackOnBoardingPass();
class AnalyticsSender final : public BasicAnalyticsSender {
 public:
  AnalyticsSender();
  void Initialize() override;

  // The install referrer has been fetched, or is known not to come.
  bool IsInitialized() const { return _isInitialized; }
  // Holds one listener, so assigning another replaces it. It is called when initialization ends;
  // code that arrives later should look at IsInitialized instead.
  std::function<void()> OnInitialized;
  // Also empty before IsInitialized, so until then an empty value does not yet mean that there is
  // none.
  const NullableString& AppleAppTransactionId() const { return _appleAppTransactionId; }
  // Null when there is none.
  const Payload* AndroidInstallReferrer() const { return _androidInstallReferrer.get(); }

  // These two carry the install referrer, so they wait until IsInitialized.
  void TrackFirstStart(std::optional<AbTestVariant> abTestVariant, NullableString appsflyerId);
  // A null payload is accepted and treated as an empty object.
  void TrackSessionStart(Payload payload);

  void TrackShelfOpen(const std::string& bundleId);
  void TrackShelfClick(const std::string& bundleId, bool isInstalled, const std::string& area,
                       int order);

  // Sends no payload, so the event has no "bundle_id".
  [[deprecated("name the app")]] void TrackShelfOpen() { SendEvent("shelf-open"); }
  [[deprecated("the id is not sent")]] void TrackShelfClick(const std::string& bundleId,
                                                            bool isInstalled,
                                                            const std::string& area, int order,
                                                            const NullableString& /*appsflyerId*/) {
    TrackShelfClick(bundleId, isInstalled, area, order);
  }

 private:
  Task<> InitializeAsync();
  // Takes its arguments by value, because the coroutine still needs them after TrackFirstStart has
  // returned.
  Task<> TrackFirstStartAsync(std::optional<AbTestVariant> abTestVariant,
                              NullableString appsflyerId);
  Task<> TrackSessionStartAsync(Payload payload);
  Payload WithInstallSource(Payload payload) const;

  bool _isInitialized = false;
  NullableString _appleAppTransactionId;
  // Shared and read-only; WithInstallSource copies the content into each payload.
  std::shared_ptr<const Payload> _androidInstallReferrer;
};

class AnalyticsSenderHost : public BasicAnalyticsSenderHost<AnalyticsSenderHost, AnalyticsSender> {
};

}  // namespace Korrelo::Lumeta
