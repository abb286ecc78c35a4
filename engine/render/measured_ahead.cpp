#include "engine/render/measured_ahead.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/render/svg_file.h"
#include "engine/render/workers.h"

namespace Korrelo::MeasuredAhead {
namespace {

class MeasuringJob : public WorkerJob {
 public:
  MeasuringJob(std::string path, std::vector<std::string> ids)
      : path(std::move(path)), _ids(std::move(ids)) {}

  const std::string path;
  // Read by the main thread once the job is done.
  std::map<std::string, Measures, std::less<>> found;

 private:
  void Work() override {
    for (const std::string& id : _ids) {
      try {
        const SvgFile& file = SvgFile::Open(path);
        const Rect box = file.BoxOf(id);
        found[id] = {box, file.PivotOf(id).value_or(box.Center())};
      } catch (const std::runtime_error&) {
        // The main thread will measure it, and tell of the fault.
      }
    }
  }

  const std::vector<std::string> _ids;
};

// The queue only looks after jobs that somebody holds.
std::vector<std::shared_ptr<MeasuringJob>>& Jobs() {
  static std::vector<std::shared_ptr<MeasuringJob>> jobs;
  return jobs;
}

}  // namespace

void Start(std::string path, std::vector<std::string> ids) {
  if (ids.empty()) return;
  auto& jobs = Jobs();
  std::erase_if(jobs, [](const auto& job) { return job->IsDone() && job->found.empty(); });
  // A picture is measured once for the whole run, so what is left of a file's job will do.
  if (std::ranges::any_of(jobs, [&](const auto& job) { return job->path == path; })) return;
  WorkerJob::Queue(
      jobs.emplace_back(std::make_shared<MeasuringJob>(std::move(path), std::move(ids))));
}

std::optional<Measures> Take(const std::string& path, const std::string& id) {
  for (const auto& job : Jobs()) {
    // One that has not finished is not waited for: it may not even have begun.
    if (job->path != path || !job->IsDone()) continue;
    const auto entry = job->found.find(id);
    if (entry == job->found.end()) continue;
    const Measures measures = entry->second;
    job->found.erase(entry);
    return measures;
  }
  return std::nullopt;
}

}  // namespace Korrelo::MeasuredAhead
