#pragma once

#include <string_view>

#include "app/sound/sfx_data.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Plays the effects of the active scene's game, and starts the game melody when it is created.
class SFXController : public Component {
 public:
  static Ref<SFXController> Instance;

  static void PlaySFX(AudioClip clip);
  // Silent in a scene without a controller. An effect that no table holds is a fault.
  static void PlaySFX(SFXType type);
  static void PlaySFX(std::string_view name);

 protected:
  void OnCreate() override;

 private:
  // The resource "SFXData", or the shipped tables when none is registered.
  SFXData _sfxData;
};

}  // namespace Korrelo::Lumeta
