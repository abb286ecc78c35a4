/*
 * Sends touches to the driver and remembers in _down where each finger last was, so that a lift is
 * reported at that place.
 */
#include "tools/players/fingers.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "tools/drive/sighting.h"

namespace Korrelo::Lumeta {

void Fingers::Press(Vec2 point, int finger) {
  Lift(finger);
  _down[finger] = point;
  _driver.Send(FingerEvent{FingerEvent::Kind::Down, finger, point});
}

void Fingers::Slide(Vec2 to, int frames, int finger) {
  if (!_down.contains(finger)) return;
  const Vec2 from = std::exchange(_down[finger], to);
  for (int frame = 1; frame <= frames; ++frame) {
    // Starts at 1, since the press reported the beginning: from x 100 to 200 in 4 frames gives
    // 125, 150, 175, 200.
    const Vec2 point = Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames));
    _driver.Send(FingerEvent{FingerEvent::Kind::Move, finger, point});
  }
}

void Fingers::Lift(int finger) {
  // Taking the entry out first means that no finger is lifted twice.
  if (const auto lifted = _down.extract(finger)) {
    _driver.Send(FingerEvent{FingerEvent::Kind::Up, finger, lifted.mapped()});
  }
}

void Fingers::LiftAll() {
  while (!_down.empty()) Lift(_down.begin()->first);
}

Vec2 PixelOf(Vec2 worldPoint) { return FlipScreenY(Camera::MainView().Apply(worldPoint)); }

bool IsOnScreen(Vec2 pixel) { return Rect{{0, 0}, Screen::Size()}.Contains(pixel); }

}  // namespace Korrelo::Lumeta
