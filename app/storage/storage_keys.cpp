/*
 * Gives the enumerators the text that preference keys are built from, and the sections also their
 * folder names, for which AppStorage lowers the case: ABTest becomes "abtest".
 */
#include "app/storage/storage_keys.h"

namespace Korrelo::Lumeta {

std::string_view NameOf(AppSection section) {
  switch (section) {
    case AppSection::Core: return "Core";
    case AppSection::Gameplay: return "Gameplay";
    case AppSection::Parental: return "Parental";
    case AppSection::ABTest: return "ABTest";
  }
  // Reached only by a value outside the enumeration. With no default above, a compiler can warn of
  // an enumerator that lacks its case.
  return {};
}

std::string_view NameOf(AppStorageKey key) {
  switch (key) {
    case AppStorageKey::Meta: return "Meta";
    case AppStorageKey::Data: return "Data";
    case AppStorageKey::ImagesMd5: return "ImagesMd5";
    case AppStorageKey::MusicVolume: return "MusicVolume";
    case AppStorageKey::SfxVolume: return "SfxVolume";
    case AppStorageKey::ThematicMode: return "ThematicMode";
    case AppStorageKey::MainABTestStatus: return "MainABTestStatus";
    case AppStorageKey::UnknownExperiment: return "UnknownExperiment";
    case AppStorageKey::ParentalGate: return "ParentalGate";
    case AppStorageKey::Orientation: return "Orientation";
  }
  return {};
}

}  // namespace Korrelo::Lumeta
