#pragma once

#include <string>

#include "app/sound/common_audio_clips.h"
#include "engine/input/handlers.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// On a Text. It knows only "privacy", "terms" and "contact_us", and announces no click.
class LinkOpenerOld : public Component, public ClickHandler {
 public:
  bool canOpenUrl = true;
  CommonAudioClips _commonAudioClips;

  void OnLinkPressed(std::string urlID);
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnEnable() override { canOpenUrl = true; }

 private:
  Routine OpenUrl(std::string urlID);
};

}  // namespace Korrelo::Lumeta
