#include "app/big_file/big_file_transfer.h"

#include <map>
#include <mutex>
#include <set>

#include "engine/async/worker.h"
#include "engine/device/disk.h"
#include "engine/render/rendering.h"
#include "engine/scene/find.h"
#include "platform/base/faults.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

using OnWriteComplete = BigFileTransfer::OnWriteComplete;

constexpr const char* kKeptName = "BigFileTransfer1";

struct PendingWrite {
  std::optional<std::string> bytes;
  OnWriteComplete callback;
};

// The writes under way, by path. They belong to the run, since a worker may outlive a component.
class Pools {
 public:
  // False when the path's worker is running already, and will find it.
  bool Record(const std::string& path, PendingWrite write) {
    const std::scoped_lock hold(_lock);
    dataPool[path] = std::move(write.bytes);
    callbackPool[path] = std::move(write.callback);
    completedFlagPool[path] = false;
    return threadPool.insert(path).second;
  }

  // The callback of a write that has not begun, if there is one; that write is forgotten.
  std::optional<OnWriteComplete> Withdraw(const std::string& path) {
    const std::scoped_lock hold(_lock);
    if (dataPool.erase(path) == 0) return std::nullopt;
    return std::move(callbackPool.extract(path).mapped());
  }

  // For the path's worker. Nothing means that its work is complete.
  std::optional<PendingWrite> TakeNext(const std::string& path) {
    const std::scoped_lock hold(_lock);
    if (auto data = dataPool.extract(path)) {
      return PendingWrite{std::move(data.mapped()), std::move(callbackPool.extract(path).mapped())};
    }
    threadPool.erase(path);
    completedFlagPool[path] = true;
    return std::nullopt;
  }

  // A flag that is set is given once.
  std::optional<bool> TakeCompletedFlag(const std::string& path) {
    const std::scoped_lock hold(_lock);
    const auto flag = completedFlagPool.find(path);
    if (flag == completedFlagPool.end()) return std::nullopt;
    if (!flag->second) return false;
    completedFlagPool.erase(flag);
    return true;
  }

 private:
  std::mutex _lock;
  std::map<std::string, std::optional<std::string>> dataPool;
  std::map<std::string, OnWriteComplete> callbackPool;
  std::map<std::string, bool> completedFlagPool;
  // The paths that have a worker: one each, so that their writes stay in order.
  std::set<std::string> threadPool;
};

Pools pools;

void CallCB(const OnWriteComplete& callback, bool success) {
  if (callback) Guarded("A write's callback", [&] { callback(success); });
  if (!success) Log::Info("Data Not Saved");
}

void SaveDataTaskThreaded(const std::string& path, bool log) {
  while (const std::optional<PendingWrite> write = pools.TakeNext(path)) {
    const bool saved = write->bytes && Disk().TryWrite(path, *write->bytes);
    if (saved && log) Log::Info("data saved!- used threading for path: {}", path);
    CallCB(write->callback, saved);
  }
}

}  // namespace

void BigFileTransfer::OnCreate() {
  if (!FindObject(kKeptName)) {
    Object().KeepAcrossScenes();
    Object().SetName(kKeptName);
  }
  instance = this;
}

void BigFileTransfer::WriteAllBytesAsync(std::optional<std::string> bytes, const std::string& path,
                                         OnWriteComplete callback) {
  if (log) Log::Info("save path API start: {}", path);
  if (std::optional<OnWriteComplete> replaced = pools.Withdraw(path)) {
    Workers::Post([callback = std::move(*replaced)] { CallCB(callback, false); });
  }
  if (pools.Record(path, {std::move(bytes), std::move(callback)})) {
    Workers::Post([path, logs = log] { SaveDataTaskThreaded(path, logs); });
  }
  if (instance) instance->Run(instance->NowCheckForResourceUnload(path));
}

Routine BigFileTransfer::NowCheckForResourceUnload(std::string path) {
  std::optional<bool> isComplete;
  do {
    co_await NextFrame();
    isComplete = pools.TakeCompletedFlag(path);
  } while (isComplete == false);

  if (isComplete.has_value()) {
    Rendering::ReleaseUnused();
  } else if (log) {
    throw std::logic_error("could not find the flag in the pool!");
  }
}

}  // namespace Korrelo::Lumeta
