#include "app/sound/volume_controller.h"

#include "app/seams/parental_gate_state.h"
#include "app/sound/background_music.h"

namespace Korrelo::Lumeta {

constexpr float kVolumeBehindGate = 0.3f;

// The volume is stored each time, but the preferences reach the disk only when they change.
void VolumeController::OnLateUpdate() {
  if (BackgroundMusic::IsBackgroundMusicMuted()) return;
  BackgroundMusic::SetVolume(TheParentalGateState().IsPopupShown() ? kVolumeBehindGate : 1);
}

}  // namespace Korrelo::Lumeta
