/*
 * Sends each log line to up to three places: standard error for warnings and errors, a rotating
 * file if one is open, and a listener if one is set. The formatting helpers all end in Write. One
 * lock guards the file and the listener, so both can be changed while other threads are logging.
 */
#include "platform/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <mutex>
#include <optional>

namespace Korrelo::Log {
namespace {

// One megabyte for the current file and one older file bound the log to about two megabytes on
// disk.
constexpr std::size_t kFileSize = 1 << 20;
constexpr std::size_t kOlderFiles = 1;

struct Outlets {
  std::mutex lock;
  std::optional<spdlog::logger> file;
  std::function<void(Level, std::string_view)> listener;
};

// Never destroyed, so that destructors of other statics can still log.
Outlets& TheOutlets() {
  static auto* const outlets = new Outlets;
  return *outlets;
}

spdlog::level::level_enum ToFileLevel(Level level) {
  if (level == Level::Info) return spdlog::level::info;
  return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view line) {
  Outlets& outlets = TheOutlets();
  // The lock is not recursive and stays held while the listener runs, so a listener must not log
  // or call back into these functions.
  const std::scoped_lock hold(outlets.lock);
  if (level != Level::Info) {
    const std::string text =
        fmt::format("{}: {}\n", level == Level::Error ? "error" : "warning", line);
    std::fputs(text.c_str(), stderr);
  }
  if (outlets.file) outlets.file->log(ToFileLevel(level), line);
  if (outlets.listener) outlets.listener(level, line);
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
  Write(level, fmt::vformat(format, args));
}

bool OpenFile(const std::string& path) {
  Outlets& outlets = TheOutlets();
  const std::scoped_lock hold(outlets.lock);
  try {
    // The sink is the variant without a lock of its own, because every use of it happens under the
    // outlets' lock. It is built before the old logger is replaced, so when opening fails an
    // earlier file stays in use.
    outlets.file.emplace("lumeta", std::make_shared<spdlog::sinks::rotating_file_sink_st>(
                                       path, kFileSize, kOlderFiles));
  } catch (const spdlog::spdlog_ex&) {
    return false;
  }
  outlets.file->set_pattern("%Y-%m-%d %T.%e %L %v");
  // Info is the lowest level written, so each line is flushed and survives a crash of the process.
  outlets.file->flush_on(spdlog::level::info);
  // A full disk must not turn every line into a complaint.
  outlets.file->set_error_handler([](const std::string&) {});
  return true;
}

void CloseFile() {
  const std::scoped_lock hold(TheOutlets().lock);
  TheOutlets().file.reset();
}

void SetListener(std::function<void(Level, std::string_view)> listener) {
  const std::scoped_lock hold(TheOutlets().lock);
  TheOutlets().listener = std::move(listener);
}

}  // namespace Korrelo::Log
