#pragma once

#include <optional>

#include "analytics/attribution/apps_flyer_service.h"
#include "analytics/client/analytics_sender.h"
#include "analytics/client/toolkit_client.h"

namespace Korrelo::Lumeta {

// What both observers of the shelf do: they report that its badge was shown and that it was closed.
class BasicShelfClickObserver : public Tracked {
 public:
  NullableString GetAppsFlyerId() const { return _appsFlyerService.Id(); }
  void Dispose();

 protected:
  BasicShelfClickObserver(const IAttributionSdk& appsFlyerService, BasicAnalyticsSender& sender);

 private:
  const IAttributionSdk& _appsFlyerService;
};

// Also reports a press of the badge and of a card, each with the app that it showed.
class ShelfClickObserver final : public BasicShelfClickObserver {
 public:
  ShelfClickObserver(const IAppsFlyerService& appsFlyerService, AnalyticsSender& analyticsSender);

 private:
  Ref<AnalyticsSender> _analyticsSender;
};

template <class Host, class Observer, class AttributionHost, class SenderHost>
class BasicShelfClickObserverHost : public ComponentSingleton<Host> {
 public:
  Ref<AttributionHost> _appsFlyerService;
  Ref<SenderHost> _analyticsSender;

  Observer& ClickObserver() {
    if (!_shelfClickObserver) {
      auto& sender = _analyticsSender->AnalyticsSender();
      _shelfClickObserver.emplace(_appsFlyerService->AppsFlyerService(), sender);
    }
    return *_shelfClickObserver;
  }

 private:
  void OnAwakened() final { ClickObserver(); }
  void OnDestroyed() final {
    if (_shelfClickObserver) _shelfClickObserver->Dispose();
  }

  std::optional<Observer> _shelfClickObserver;
};

class ShelfClickObserverHost
    : public BasicShelfClickObserverHost<ShelfClickObserverHost, ShelfClickObserver,
                                         AppsFlyerServiceHost, AnalyticsSenderHost> {};

}  // namespace Korrelo::Lumeta

namespace Korrelo::MoreApps {

// The toolkit's: it names no app when the shelf opens, and adds the attribution id to a card's
// press.
class ShelfClickObserver final : public Lumeta::BasicShelfClickObserver {
 public:
  ShelfClickObserver(const Korrelo::Analytics::IAppsFlyerService& appsFlyerService,
                     MMP::Analytics::AnalyticsSender& analyticsSender);

 private:
  Ref<MMP::Analytics::AnalyticsSender> _analyticsSender;
};

class ShelfClickObserverHost
    : public Lumeta::BasicShelfClickObserverHost<ShelfClickObserverHost, ShelfClickObserver,
                                                 Korrelo::Analytics::AppsFlyerServiceHost,
                                                 MMP::Analytics::AnalyticsSenderHost> {};

}  // namespace Korrelo::MoreApps
