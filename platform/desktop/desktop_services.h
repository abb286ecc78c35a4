#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/desktop/desktop_bridge.h"
#include "platform/desktop/outbox.h"
#include "platform/desktop/service_thread.h"
#include "platform/device/device_services.h"

namespace Korrelo {

// The phone that the desktop plays. A test may change it at any time.
struct PhoneProfile {
  struct Package {
    bool isLaunchable = true;
  };

  // How one of the phone's services answers.
  struct Service {
    std::chrono::milliseconds delay{0};
    bool isSilent = false;
    bool fails = false;
  };

  // Empty for the environment's.
  std::string locale;
  // Empty for none: the device is then offline whatever `network` says.
  std::string server;
  Reachability network = Reachability::LocalNetwork;
  int apiLevel = 34;
  // The other apps, by package id.
  std::map<std::string, Package> installed;
  // Whether an address also goes to the desktop's opener, besides the outbox.
  bool opensUrls = false;
  // The user's answer when asked whether the app may post notifications. Nothing: none yet.
  std::optional<bool> allowsNotifications = true;

  Service appSet;
  Service installReferrer;
  Service analyticsSdk;
  Service attributionSdk;
};

// Answers as a phone would, and records in the outbox what it is handed. A further service is a
// file that defines its classes on the bridge, as android_classes.cpp does, and one call in the
// constructor.
class DesktopServices final : public DeviceServices {
 public:
  explicit DesktopServices(PhoneProfile profile = {});
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  PhoneProfile& Phone() { return _phone; }
  Outbox& GetOutbox() { return _outbox; }
  ServiceThread& GetThread() { return _thread; }

  Reachability GetReachability() const override;
  std::string ServerBase() const override;
  std::string LocaleTag() const override;
  std::string OperatingSystem() const override;
  std::string DeviceModel() const override;
  bool OpenUrl(const std::string& url) override;
  void MoveToBack() override;
  void RequestQuit() override { _isQuitRequested = true; }
  bool IsQuitRequested() const override { return _isQuitRequested; }
  DesktopBridge& GetBridge() override { return _bridge; }

 private:
  PhoneProfile _phone;
  Outbox _outbox;
  DesktopBridge _bridge;
  bool _isQuitRequested = false;
  ServiceThread _thread;  // Last, so that it ends before what its calls use.
};

}  // namespace Korrelo
