#pragma once

#include <memory>

#include "platform/device/sound_device.h"

namespace Korrelo {

// One sound device may exist at a time.

// The system's sound card. Without one: a warning, and the silent device.
std::unique_ptr<SoundDevice> OpenSoundCard();

// Mixes into memory, exactly as far as each Advance says, so that sounds follow virtual time.
std::unique_ptr<SoundDevice> OpenSilentSoundDevice();

}  // namespace Korrelo
