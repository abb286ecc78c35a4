#include "engine/net/net.h"

#include "platform/device/device.h"
#include "platform/device/device_services.h"

namespace Korrelo::Net {

bool IsOnline() { return TheDevice().services->GetReachability() != Reachability::NotReachable; }

std::string ServerUrl(std::string_view path) {
  return TheDevice().services->ServerBase().append(path);
}

Task<HttpResponse> Send(HttpRequest request, CancelToken token,
                        std::function<void(float)> onProgress) {
  token.ThrowIfCancelled();
  const std::unique_ptr<HttpTransfer> transfer = TheDevice().http->Start(std::move(request));
  do {
    if (onProgress) onProgress(transfer->Progress());
    co_await NextFrame(token);
  } while (!transfer->IsDone());
  co_return transfer->TakeResponse();
}

}  // namespace Korrelo::Net
