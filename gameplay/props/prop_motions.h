#pragma once

#include <string>

#include "engine/tween/tween.h"

// What the props that answer a tap have in common.
namespace Korrelo::Lumeta::PropMotions {

// A named sound effect; nothing for a blank name.
void PlaySound(const std::string& name);

// By `offset` in its parent's space and back, in `seconds` altogether.
Tween OutAndBack(SceneObject& object, Vec2 offset, float seconds, Ease ease);

// Puts the object, where it stands, under a new one named "Rig" that is `axisCenter` away from it.
SceneObject& HangOnRig(SceneObject& object, Vec2 axisCenter);

// For an object that hangs on a rig: turns the rig and back, in `seconds` each way. Then the object
// returns to its parent, in the pose it has now, and the rig goes.
Tween SwingOnRig(SceneObject& object, float degrees, float seconds, Ease ease);

}  // namespace Korrelo::Lumeta::PropMotions
