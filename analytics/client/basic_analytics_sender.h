#pragma once

#include <memory>
#include <string>

#include "analytics/client/event_processor.h"
#include "app/singleton/component_singleton.h"

namespace Korrelo::Lumeta {

// What the app's event client and the toolkit's have in common. Every call returns at once and none
// reports a failure.
class BasicAnalyticsSender : public Owner {
 public:
  virtual void Initialize();
  // Ends the uploads, and drops the events that are still waiting for their identifiers.
  void Dispose();

  // As it was when the client was built.
  bool FirstInstall() const { return _firstInstall; }

  void TrackOnBoardingPass() { SendEvent("onboarding-pass"); }
  void TrackForParentsOpen() { SendEvent("for-parents-open"); }
  void TrackForParentsClose() { SendEvent("for-parents-close"); }
  void TrackLinkClick(const std::string& eventName) { SendEvent(eventName); }
  void TrackPrivacyPolicyClick() { SendEvent("privacy-policy-click"); }
  void TrackTermsOfUseClick() { SendEvent("terms-of-use-click"); }
  void TrackShelfImpression(const std::string& bundleId);
  void TrackShelfClose() { SendEvent("shelf-close"); }

  void SendEvent(const std::string& eventName, Payload data);
  void SendEvent(AnalyticsEvent eventData);

  int GetPendingEventCount() const { return _storage.GetEventCount(); }
  bool HasPendingEvents() const { return _storage.HasEvents(); }

 protected:
  BasicAnalyticsSender(const AppSetIdState& appSet,
                       std::unique_ptr<IAnalyticsHttpClient> httpClient, Event<bool>& focusChanged,
                       Event<>& quitting);

  CancelToken DestroyToken() const { return _destroyTokenSource.Token(); }
  void SendEvent(const std::string& eventName);
  // Once for an install, with `payload` added to the two values.
  void SendFirstStartIfDue(const std::optional<AbTestVariant>& abTestVariant,
                           const NullableString& appsflyerId, Payload payload);
  static Payload ShelfClick(const std::string& bundleId, bool isInstalled, const std::string& area,
                            int order);

 private:
  Task<> LogVendorId();

  const AppSetIdState& _appSet;
  DeviceInfoProvider _deviceInfoProvider;
  EventEnricher _eventEnricher;
  AnalyticsStorage _storage;
  std::unique_ptr<IAnalyticsHttpClient> _httpClient;
  EventProcessor _eventProcessor;
  CancelSource _destroyTokenSource;
  bool _firstInstall = false;
};

// Holds the run's one client of a kind. Creating the host starts it.
template <class Host, class Sender>
class BasicAnalyticsSenderHost : public ComponentSingleton<Host> {
 public:
  Sender& AnalyticsSender() {
    if (!_analyticsSender) _analyticsSender.emplace().Initialize();
    return *_analyticsSender;
  }

 private:
  void OnAwakened() final { AnalyticsSender(); }
  void OnDestroyed() final { AnalyticsSender().Dispose(); }

  std::optional<Sender> _analyticsSender;
};

// The payload of "session-start", as far as the two clients agree on it.
Payload DescribeSession(const std::string& locale);
// Three letters from ISO 3166, such as "BRA". Empty when the device's locale names no region.
std::string CurrentCountryCode();

}  // namespace Korrelo::Lumeta
