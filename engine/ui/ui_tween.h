#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"

// Tweens of a rectangle's anchored position and size. As with any change of pose, their target is
// the object.
namespace Korrelo::UiTween {

Tween Move(UiRect& rect, Vec2 to, float seconds);
Tween MoveX(UiRect& rect, float to, float seconds);
Tween MoveY(UiRect& rect, float to, float seconds);
Tween Resize(UiRect& rect, Vec2 to, float seconds);

}  // namespace Korrelo::UiTween
