#pragma once

#include <string_view>

namespace Korrelo::Lumeta {

// The names of both enumerations are stored on the device: renaming one loses what it held.

enum class AppSection { Core, Gameplay, Parental, ABTest };

enum class AppStorageKey {
  Meta,
  Data,
  ImagesMd5,
  MusicVolume,
  SfxVolume,
  ThematicMode,
  MainABTestStatus,
  UnknownExperiment,
  ParentalGate,
  Orientation,
};

std::string_view NameOf(AppSection section);
std::string_view NameOf(AppStorageKey key);

}  // namespace Korrelo::Lumeta
