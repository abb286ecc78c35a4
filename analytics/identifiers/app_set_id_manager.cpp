/*
 * Asks the phone for its App Set ID through the bridge and gives it as text, with an empty string
 * for a bridge failure or a timeout. RequestAppSetId creates the phone's task, polls it with waits
 * in between instead of blocking, and reads the result once the task is complete.
 */
#include "analytics/identifiers/app_set_id_manager.h"

#include "engine/device/phone.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

// Together these bound the wait: 100 checks, each followed by 0.1 s, make 10 s.
constexpr int kMaxAttempts = 100;
constexpr float kAttemptSeconds = 0.1f;

std::string TextOrEmpty(const NativeValue& value) { return value.IsNull() ? "" : value.AsString(); }

NativeValue CreateTask() {
  try {
    const NativeValue context = Android().CurrentActivity().Call("getApplicationContext");
    return Android()
        .Class("com.google.android.gms.appset.AppSet")
        .Call("getClient", context)
        .Call("getAppSetIdInfo");
  } catch (const BridgeError& error) {
    Log::Error("Failed to initialize App Set ID request: {}", error.what());
    // A null task tells RequestAppSetId that there is nothing to wait for.
    return {};
  }
}

std::string HandleTaskResult(const NativeValue& task) {
  try {
    // A complete task may still have failed, so success is checked before the result is read.
    if (!task.Call("isSuccessful").AsBool()) {
      const NativeValue exception = task.Call("getException");
      // A null exception is passed on as a null message, so both cases log "Unknown error".
      const NativeValue message = exception.IsNull() ? exception : exception.Call("getMessage");
      Log::Error("App Set ID request failed: {}",
                 message.IsNull() ? "Unknown error" : message.AsString());
      return {};
    }
    const std::string id = TextOrEmpty(task.Call("getResult").Call("getId"));
    if (id.empty()) {
      Log::Warning("App Set ID is empty");
    } else {
      Log::Info("Successfully retrieved App Set ID: {}", id);
    }
    return id;
  } catch (const BridgeError& error) {
    Log::Error("Error processing App Set ID result: {}", error.what());
    return {};
  }
}

Task<std::string> ProcessTaskAsync(NativeValue task) {
  try {
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
      if (task.Call("isComplete").AsBool()) co_return HandleTaskResult(task);
      co_await Seconds(kAttemptSeconds);
    }
    Log::Error("App Set ID request timed out");
  } catch (const BridgeError& error) {
    Log::Error("Error while waiting for App Set ID task: {}", error.what());
  }
  co_return "";
}

}  // namespace

Task<std::string> RequestAppSetId() {
  const NativeValue task = CreateTask();
  if (task.IsNull()) co_return "";
  co_return co_await ProcessTaskAsync(task);
}

}  // namespace Korrelo::Lumeta
