/*
 * Compares the SDK level with 26 and keeps the answer in a static, so that 25 gives true and 26
 * false.
 */
#include "app/web/web_request_extensions.h"

#include "app/native/my_native_bindings.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr int kAndroid8 = 26;

}  // namespace

bool WebRequestExtensions::IsAndroidOldVersion() {
  if (!_isAndroidOldVersion.has_value()) {
    _isAndroidOldVersion = MyNativeBindings::getSDKInt() < kAndroid8;
    if (*_isAndroidOldVersion) Log::Info("Android < 8.0 detected");
  }
  return *_isAndroidOldVersion;
}

HttpRequest WebRequestExtensions::WithCertificateHandlerIfNeeded(HttpRequest request) {
  // Called only for its log line, which the stored answer keeps from repeating.
  IsAndroidOldVersion();
  return request;
}

}  // namespace Korrelo::Lumeta
