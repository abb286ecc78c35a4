#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

// The app's log. It may be written from any thread.
namespace Korrelo::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}

// Warnings and errors always go to standard error. From now on every line also goes to this
// file, which is rotated as it grows. False when it cannot be opened.
bool OpenFile(const std::string& path);
void CloseFile();

// Hears every line, under the log's lock. An empty function ends that.
void SetListener(std::function<void(Level, std::string_view)> listener);

}  // namespace Korrelo::Log
