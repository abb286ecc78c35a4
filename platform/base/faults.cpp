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

// Asked by the leak checker of a sanitized build. Fontconfig links its tables by offsets, which the
// checker cannot follow, so what it keeps for the whole run looks lost. Mesa's driver has been
// unloaded by then, and with it both its name and the pointers to what it keeps.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:<unknown module>\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
