#pragma once

#include <string>

#include "engine/tween/tween.h"

// What the things that answer a touch have in common.
namespace Korrelo::Lumeta::PropMotions {

// A named sound effect; nothing for a blank name.
void PlaySound(const std::string& name);

// By `offset` in its parent's space and back, in `seconds` altogether.
Tween OutAndBack(SceneObject& object, Vec2 offset, float seconds, Ease ease);

// From the angle `rest` out by `degrees` in `seconds`, across to the other side, and back. The
// defaults are those of a thing that was the wrong choice.
Tween Wobble(SceneObject& object, float rest, float degrees, float seconds = 0.15f,
             Ease ease = Ease::Linear);

// Puts the object, where it stands, under a new one named "Rig" that is `axisCenter` away from it.
SceneObject& HangOnRig(SceneObject& object, Vec2 axisCenter);

// For an object that hangs on a rig: turns the rig and back, in `seconds` each way. Then the object
// returns to its parent, in the pose it has now, and the rig goes.
Tween SwingOnRig(SceneObject& object, float degrees, float seconds, Ease ease);

}  // namespace Korrelo::Lumeta::PropMotions
