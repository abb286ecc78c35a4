#pragma once

namespace Korrelo::Lumeta {

enum class Store { STORE_APPLE = 0, STORE_GOOGLE_PLAY = 1, STORE_AMAZON = 2 };

// What the build's CMake options chose. Code asks Context.
struct BuildFlags {
  Store store = Store::STORE_GOOGLE_PLAY;
  bool isProduction = true;
  bool isEditor = false;
  bool isCiBuild = true;
};

// Alone in build_flags.cpp, so that a test program can link one of its own instead.
BuildFlags TheBuildFlags();

}  // namespace Korrelo::Lumeta
