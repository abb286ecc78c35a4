#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/singleton/component_singleton.h"

namespace Korrelo::Lumeta {

struct AFEventID {
  static constexpr std::string_view kFirstLaunch = "af_first_launch";
  static constexpr std::string_view kFirstOpen = "af_first_open";
  static constexpr std::string_view kOnboardingCompleted = "af_onboarding_completed";
  static constexpr std::string_view kGameCompleted = "af_game_completed";
};

// What starting the SDK would take. Nothing starts it.
struct AppsFlyerPreferences {
  std::string DevKey;
  std::string AppId;
  bool IsGetConversionData = false;
  Ref<Component> ConversionData;
};

// The attribution SDK, as far as both the app and the toolkit see it.
class IAttributionSdk {
 public:
  using Parameters = std::map<std::string, std::string>;

  virtual ~IAttributionSdk() = default;

  virtual bool IsAppsFlyerEnabled() const = 0;
  virtual bool IsInitialized() const = 0;
  // The SDK's id for the device, if it has one.
  virtual std::optional<std::string> Id() const = 0;
  // Does nothing unless IsInitialized.
  virtual void SendEvent(std::string_view id, const Parameters& parameters) = 0;
};

class IAppsFlyerService : public virtual IAttributionSdk {
 public:
  using IAttributionSdk::SendEvent;
  virtual void SendEvent(std::string_view id) = 0;
};

// The SDK is only asked for its id. It is never initialised, so no event reaches it.
class BasicAppsFlyerService : public virtual IAttributionSdk {
 public:
  explicit BasicAppsFlyerService(const AppsFlyerPreferences& preferences);

  void Initialize() {}

  bool IsAppsFlyerEnabled() const final { return true; }
  bool IsInitialized() const final { return _isInitialized; }
  std::optional<std::string> Id() const final;
  void SendEvent(std::string_view id, const Parameters& parameters) final;

  // For an SDK that is told to report conversions here.
  void OnConversionDataSuccess(const std::string& conversionData);
  void OnConversionDataFail(const std::string& error);
  void OnAppOpenAttribution(const std::string& attributionData);
  void OnAppOpenAttributionFailure(const std::string& error);

 protected:
  bool _isInitialized = false;
  std::string _devKey;
  std::string _appId;
  bool _isGetConversionData;
  Ref<Component> _conversationTemplate;
};

class AppsFlyerService : public BasicAppsFlyerService, public IAppsFlyerService {
 public:
  explicit AppsFlyerService(const AppsFlyerPreferences& preferences);

  using BasicAppsFlyerService::SendEvent;
  void SendEvent(std::string_view id) final { SendEvent(id, {}); }
  void TrackAppsFlyerFirstLaunch();

 private:
  bool _isFirstLaunch;
};

template <class Host, class Interface, class Service>
class BasicAppsFlyerServiceHost : public ComponentSingleton<Host> {
 public:
  AppsFlyerPreferences _preferences;

  Interface& AppsFlyerService() {
    if (!_appsFlyerService) _appsFlyerService.emplace(_preferences);
    return *_appsFlyerService;
  }

 private:
  void OnAwakened() final { AppsFlyerService(); }

  std::optional<Service> _appsFlyerService;
};

class AppsFlyerServiceHost
    : public BasicAppsFlyerServiceHost<AppsFlyerServiceHost, IAppsFlyerService, AppsFlyerService> {
};

}  // namespace Korrelo::Lumeta

// The toolkit's wrapper does not look for the first launch.
namespace Korrelo::Analytics {

using Lumeta::AppsFlyerPreferences;
using IAppsFlyerService = Lumeta::IAttributionSdk;
using AppsFlyerService = Lumeta::BasicAppsFlyerService;

class AppsFlyerServiceHost
    : public Lumeta::BasicAppsFlyerServiceHost<AppsFlyerServiceHost, IAppsFlyerService,
                                               AppsFlyerService> {};

}  // namespace Korrelo::Analytics
