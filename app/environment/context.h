#pragma once

#include <string>

#include "app/environment/build_flags.h"

namespace Korrelo::Lumeta {

// Which store and platform this build is for, and what kind of build it is.
class Context {
 public:
  static Store TargetStore() { return TheBuildFlags().store; }
  // The word that the servers know the platform by.
  static std::string PlatformString();
  static bool IsIOS() { return TargetStore() == Store::STORE_APPLE; }
  static bool IsAndroid() { return !IsIOS(); }
  static bool IsEditor() { return TheBuildFlags().isEditor; }
  static bool IsRolloutTargetProduction() { return TheBuildFlags().isProduction; }
  static bool IsCiBuild() { return TheBuildFlags().isCiBuild; }
};

}  // namespace Korrelo::Lumeta
