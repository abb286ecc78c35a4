#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/geometry.h"

namespace Korrelo {

// What the command line, or a test, asks of a run.
struct RunOptions {
  static constexpr int kMaxScreenSide = 4096;

  // Opened as soon as start-up has made its services; empty for the intro.
  std::string scene;
  IVec2 screen{1280, 800};
  std::optional<float> dpi;
  bool fullscreen = false;
  // Empty for the environment's.
  std::string locale;
  // Empty for none.
  std::string server;
  std::optional<std::uint64_t> seed;
  // Empty for the user's own.
  std::string dataDir;
};

}  // namespace Korrelo
