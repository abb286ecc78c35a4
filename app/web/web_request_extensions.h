#pragma once

#include <optional>

#include "platform/device/http.h"

namespace Korrelo::Lumeta {

class WebRequestExtensions {
 public:
  // Below Android 8. The device is asked until it has answered once.
  static bool IsAndroidOldVersion();
  // Makes a request ready to send. The device checks the certificate chain and the host name by
  // the standard rules on every version, so an old one is only noted in the log.
  static HttpRequest WithCertificateHandlerIfNeeded(HttpRequest request);

 private:
  static inline std::optional<bool> _isAndroidOldVersion;
};

}  // namespace Korrelo::Lumeta

namespace Korrelo::Analytics {

class AnalyticsExtensions {
 public:
  static bool IsAndroidOldVersion() { return Lumeta::WebRequestExtensions::IsAndroidOldVersion(); }
};

}  // namespace Korrelo::Analytics
