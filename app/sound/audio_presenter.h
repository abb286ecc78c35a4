#pragma once

#include "engine/audio/audio_source.h"

namespace Korrelo::Lumeta {

// The object, kept across scenes, on which the sound controller's sources live.
class AudioPresenter : public Component {
 public:
  Ref<SoundListener> AudioListener;

 protected:
  void OnCreate() override { Object().KeepAcrossScenes(); }
};

}  // namespace Korrelo::Lumeta
