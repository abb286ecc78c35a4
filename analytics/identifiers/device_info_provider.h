#pragma once

#include <cstdint>
#include <string>

#include "analytics/identifiers/app_set_id_manager.h"

namespace Korrelo::Lumeta {

class IDeviceInfoProvider {
 public:
  virtual ~IDeviceInfoProvider() = default;

  // The first call of an install fixes it for good, so ask only once the App Set ID request has
  // ended.
  virtual std::string GetDeviceGuid() = 0;
  virtual std::string GetPlatform() const = 0;
  virtual std::string GetDeviceType() const = 0;
  // The device's GUID, by the name that the server knows it under.
  virtual std::string GetVendorId() = 0;
  virtual std::int64_t GetUnixTimestamp() const = 0;
  virtual bool IsFirstInstall() const = 0;
  virtual void MarkFirstInstallCompleted() = 0;
};

class DeviceInfoProvider final : public IDeviceInfoProvider {
 public:
  explicit DeviceInfoProvider(const AppSetIdState& appSet) : _appSet(appSet) {}

  std::string GetDeviceGuid() override;
  std::string GetPlatform() const override;
  std::string GetDeviceType() const override;
  std::string GetVendorId() override { return GetDeviceGuid(); }
  std::int64_t GetUnixTimestamp() const override;
  bool IsFirstInstall() const override;
  void MarkFirstInstallCompleted() override;

  static Task<std::string> GetDeviceGuidAsync() { return RequestAppSetId(); }

 private:
  static std::string DeviceGuid();
  static void SetDeviceGuid(const std::string& guid);

  const AppSetIdState& _appSet;
};

// Only the Apple store has such a transaction, and the device offers none.
struct AppleAppTransactionProvider {
  static void Fetch() {}
  static bool IsFetched() { return true; }
  static std::optional<std::string> GetTransactionId() { return std::nullopt; }
};

}  // namespace Korrelo::Lumeta
