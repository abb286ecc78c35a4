/*
 * Holds the click sound for the kit's components and lets the kit and the app use each other's
 * names unqualified.
 */
#pragma once

#include "engine/audio/audio_clip.h"

namespace KorreloUtils::KRToolkitUIElements::UIKit {

using namespace ::Korrelo;

struct UIKitSounds {
  AudioClip SoundClick{"sounds/click"};
};

struct UIKitConfig {};

}  // namespace KorreloUtils::KRToolkitUIElements::UIKit

namespace Korrelo::Lumeta {

using namespace ::KorreloUtils::KRToolkitUIElements::UIKit;

}  // namespace Korrelo::Lumeta
