#pragma once

#include <string>

namespace Korrelo {

class Bridge;

enum class Reachability { NotReachable, CarrierData, LocalNetwork };

// What the phone knows about itself, and does for an app.
class DeviceServices {
 public:
  virtual ~DeviceServices() = default;

  virtual Reachability GetReachability() const = 0;
  // The base address of all the maker's services, without a slash at its end. Empty when there is
  // no server; the device then counts as offline.
  virtual std::string ServerBase() const = 0;

  // The user's language and region, such as "pt-BR".
  virtual std::string LocaleTag() const = 0;
  virtual std::string OperatingSystem() const = 0;
  virtual std::string DeviceModel() const = 0;

  // Only http, https, mailto, market and amzn addresses are opened; any other gives false.
  virtual bool OpenUrl(const std::string& url) = 0;
  virtual void MoveToBack() = 0;
  // The frame loop ends the run after the frame in which this was asked.
  virtual void RequestQuit() = 0;
  virtual bool IsQuitRequested() const = 0;

  // Everything else that the phone offers is reached by name.
  virtual Bridge& GetBridge() = 0;
};

}  // namespace Korrelo
