/*
 * Sends HTTP requests as coroutines that look for the answer once a frame, or block for a short
 * while once the app is quitting.
 */
#include "engine/net/net.h"

#include <chrono>
#include <thread>

#include "platform/device/device.h"
#include "platform/device/device_services.h"

namespace Korrelo::Net {
namespace {

using std::chrono::steady_clock;

// For all requests together.
constexpr std::chrono::milliseconds kQuitPatience(500);

// One moment for all requests: when the first is answered 300 ms after BeginQuitting, the next has
// 200 ms left to block.
steady_clock::time_point quitDeadline;

bool IsAnsweredBeforeQuit(const HttpTransfer& transfer) {
  while (steady_clock::now() < quitDeadline) {
    if (transfer.IsDone()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

}  // namespace

bool IsOnline() { return TheDevice().services->GetReachability() != Reachability::NotReachable; }

std::string ServerUrl(std::string_view path) {
  return TheDevice().services->ServerBase().append(path);
}

Task<HttpResponse> Send(HttpRequest request, CancelToken token,
                        std::function<void(float)> onProgress) {
  token.ThrowIfCancelled();
  const std::unique_ptr<HttpTransfer> transfer = TheDevice().http->Start(std::move(request));
  // Engine::Stop drops the fibers after announcing the quit, so a request sent in answer to that
  // cannot count on another frame.
  if (IsAnsweredBeforeQuit(*transfer)) co_return transfer->TakeResponse();
  do {
    // Runs before each wait, so there is no last report once the transfer is seen to be done.
    if (onProgress) onProgress(transfer->Progress());
    co_await NextFrame(token);
  } while (!transfer->IsDone());
  co_return transfer->TakeResponse();
}

void BeginQuitting() { quitDeadline = steady_clock::now() + kQuitPatience; }

}  // namespace Korrelo::Net
