#include "platform/base/faults.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <set>
#include <string>

#include "platform/base/log.h"

namespace Korrelo {
namespace {

std::atomic<int> faultCount = 0;

}  // namespace

void ReportFault(std::string_view what) {
  ++faultCount;
  Log::Write(Log::Level::Error, what);
}

void ReportFaultOnce(std::string_view what) {
  static std::mutex lock;
  static std::set<std::string> reported;
  const std::scoped_lock hold(lock);
  if (reported.emplace(what).second) ReportFault(what);
}

void ReportCurrentException(std::string_view where) {
  try {
    throw;
  } catch (const std::exception& error) {
    ReportFault(fmt::format("{} failed: {}", where, error.what()));
  } catch (...) {
    ReportFault(fmt::format("{} failed", where));
  }
}

int FaultCount() { return faultCount; }

}  // namespace Korrelo
