#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/async/waits.h"
#include "platform/device/http.h"

namespace Korrelo::Net {

// What the device believes; it does not prove that a server can be reached.
bool IsOnline();
// The address of one of the maker's services: ServerUrl("/apps/stat/events").
std::string ServerUrl(std::string_view path);

// Gives the answer, or the failure, in a later frame, so a loop of retries cannot hang a frame.
// The request is abandoned when the task's owner goes, or when the token fires, which throws
// Cancelled. `onProgress` hears a fraction from 0 to 1 in each frame until then.
Task<HttpResponse> Send(HttpRequest request, CancelToken token = {},
                        std::function<void(float)> onProgress = {});

// For the frame loop. No frame will come any more, so for a moment Send waits for the answer on the
// spot: what the app sends as it quits can arrive, and a slow server cannot hold the app up.
void BeginQuitting();

}  // namespace Korrelo::Net
