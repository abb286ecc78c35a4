#pragma once

#include <span>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/device/window.h"

namespace Korrelo {

// One finger in one frame. The mouse is a finger while its button is held.
struct Touch {
  enum class Phase {
    Began,
    Moved,
    Still,
    Ended,
    Cancelled,  // Taken away, not lifted: the app lost focus.
  };

  int fingerId = 0;
  Phase phase = Phase::Began;
  Vec2 position;  // Pixels from the bottom left.
  Vec2 delta;     // Since the previous frame.

  bool IsOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

// What the player does in this frame, for code that polls. Most code takes pointer events instead
// (handlers.h).
namespace Input {

// Oldest first. A finger is listed from the frame in which it lands to that in which it lifts.
const std::vector<Touch>& Touches();

// The primary pointer is the finger that landed last, so a resting palm never hides a tap.
bool PointerPressed();
bool PointerHeld();
bool PointerReleased();
// Where it is, or last was.
Vec2 PointerPosition();

bool KeyPressed(Key key);

// Notches turned in this frame; positive y is away from the user.
Vec2 Wheel();
Vec2 WheelPosition();

bool HasFocus();

// While off, a finger that lands beside another is ignored until it lifts. On at first.
void SetMultiTouch(bool enabled);
bool MultiTouch();

// For the frame loop, once a frame. A finger changes phase once a frame at most: what came too
// fast for that waits for the next frame, so even the quickest tap is seen to begin and to end.
// Points are taken into the screen, whose size is in pixels.
void BeginFrame(std::span<const WindowEvent> events, Vec2 screenSize);

}  // namespace Input
}  // namespace Korrelo
