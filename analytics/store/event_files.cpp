/*
 * Stores each event as a JSON file whose name carries the id. Writes and deletions become jobs in
 * a queue for their path, which one worker at a time drains, so they take effect in the order
 * asked. Reading the folder bypasses these queues: it lists the files, then reads each on a
 * worker.
 */
#include "analytics/store/event_files.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <map>
#include <mutex>

#include "analytics/identifiers/mmp_log.h"
#include "engine/async/worker.h"
#include "engine/device/disk.h"
#include "engine/json/json.h"
#include "platform/base/faults.h"
#include "platform/base/strings.h"

namespace Korrelo::Lumeta {
namespace {

constexpr std::string_view kPrefix = "event_";
constexpr std::string_view kExtension = ".json";

std::optional<AnalyticsEvent> ReadEvent(const std::string& path) {
  try {
    auto event = FromStoredJson(ParseUntrustedJson(Disk().Read(path).value_or("")));
    // The path must end in the extension, which ReadAll checks: folder/event_ab12.json gives
    // event_ab12, and then the id ab12.
    const std::string name = LastSegment(path.substr(0, path.size() - kExtension.size()));
    if (event) event->internal_id = ReplaceAll(name, kPrefix, "");
    return event;
  } catch (const FileError& error) {
    MMPLog::Log(error.what(), Log::Level::Warning);
    return std::nullopt;
  }
}

// The slot must stay in place until the read has ended.
Task<> ReadInto(std::optional<AnalyticsEvent>* event, std::string path) {
  *event = co_await OnWorker([path] { return ReadEvent(path); });
}

bool WriteEvent(const std::string& folder, const StoredEvent& stored) {
  try {
    // Done for each write, so writing does not depend on ReadAll having made the folder.
    Disk().CreateFolder(folder);
    Disk().Write(stored.path, CompactJson(ToStoredJson(stored.event)));
    return true;
  } catch (const FileError& error) {
    MMPLog::Log(error.what(), Log::Level::Warning);
    return false;
  }
}

}  // namespace

// For each file that has work to be done, that work; one worker does it all.
class EventFiles::Queues : public std::enable_shared_from_this<Queues> {
 public:
  void Post(const std::string& path, std::function<void()> job) {
    const std::scoped_lock hold(_lock);
    const auto [queue, isNew] = _jobsByPath.try_emplace(path);
    queue->second.push_back(std::move(job));
    // An existing entry means that a worker is still draining this path and will reach the new job
    // too.
    if (!isNew) return;
    // Holding self keeps the queues alive until the jobs are done, even when EventFiles is gone.
    Workers::Post([self = shared_from_this(), path] {
      while (const auto next = self->Take(path)) Guarded("Work on an event's file", next);
    });
  }

 private:
  std::function<void()> Take(const std::string& path) {
    const std::scoped_lock hold(_lock);
    auto& queue = _jobsByPath[path];
    if (queue.empty()) {
      // Erased under the same lock as the empty check, so a job posted just after finds no entry
      // and starts a new worker.
      _jobsByPath.erase(path);
      return nullptr;
    }
    std::function<void()> job = std::move(queue.front());
    queue.pop_front();
    return job;
  }

  std::mutex _lock;
  std::map<std::string, std::deque<std::function<void()>>> _jobsByPath;
};

EventFiles::EventFiles(std::string folder)
    : _folder(std::move(folder)), _queues(std::make_shared<Queues>()) {}

std::string EventFiles::PathFor(const std::string& internalId) const {
  return fmt::format("{}/{}{}{}", _folder, kPrefix, internalId, kExtension);
}

Task<std::vector<StoredEvent>> EventFiles::ReadAll() const {
  std::vector<std::string> paths = co_await OnWorker([folder = _folder] {
    Disk().CreateFolder(folder);
    return Disk().List(folder);
  });
  std::erase_if(paths, [](const std::string& path) { return !path.ends_with(kExtension); });

  // Sized in advance, since the reads hold pointers to its elements.
  std::vector<std::optional<AnalyticsEvent>> events(paths.size());
  std::vector<Task<>> reads;
  for (std::size_t i = 0; i < paths.size(); ++i) reads.push_back(ReadInto(&events[i], paths[i]));
  co_await WhenAll(std::move(reads));

  std::vector<StoredEvent> found;
  // Collected by index, so the order of the paths holds whichever read ends first.
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (events[i]) found.push_back({std::move(*events[i]), paths[i]});
  }
  co_return found;
}

Task<bool> EventFiles::Write(StoredEvent stored) {
  enum class Outcome { Pending, Written, Failed };
  // Shared with the job, which may still run after this coroutine has been dropped.
  const auto outcome = std::make_shared<std::atomic<Outcome>>(Outcome::Pending);
  _queues->Post(stored.path, [folder = _folder, stored, outcome] {
    *outcome = WriteEvent(folder, stored) ? Outcome::Written : Outcome::Failed;
  });
  // Never in this frame, however quick the worker is, so that a run can be repeated.
  co_await NextFrame();
  co_await Until([&outcome] { return *outcome != Outcome::Pending; });
  co_return *outcome == Outcome::Written;
}

// Queued behind a pending write of the same path, so that write cannot bring the file back.
void EventFiles::Delete(const std::string& path) {
  _queues->Post(path, [path] { Disk().Delete(path); });
}

}  // namespace Korrelo::Lumeta
