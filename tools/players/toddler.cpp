/*
 * Makes random touches and judges what they leave behind. Act rolls for a deed and a finger,
 * taking its aims from colliders and slots in the world, which NearOneOf turns into pixels within
 * reach. Fingers left down carry over to later calls, until they are lifted or pressed anew.
 * ItemsOutOfOrder is apart from this and only reads the scene.
 */
#include "tools/players/toddler.h"

#include "engine/device/screen.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/find.h"
#include "gameplay/drag_drop/drag_and_drop_core.h"
#include "gameplay/runner/draggable.h"

namespace Korrelo::Lumeta {
namespace {

// The corner is a square of a fifth of the screen's height: at a height of 800 it is 160, so (100,
// 150) is refused and (100, 170) is allowed.
bool IsWithinReach(Vec2 pixel) {
  const float corner = Screen::Size().y * 0.2f;
  return IsOnScreen(pixel) && (pixel.x > corner || pixel.y > corner);
}

}  // namespace

void Toddler::Act() {
  const int finger = Roll(4) == 0 ? 1 + Roll(2) : 0;
  const int deed = Roll(20);
  if (deed < 9) {
    _fingers.Press(Thing(), finger);
    _fingers.Slide(deed < 7 ? Place() : Anywhere(), 1 + Roll(12), finger);
    // One time in five the finger stays down, which gives the bare slide below something to move.
    if (Roll(5) > 0) _fingers.Lift(finger);
  } else if (deed < 14) {
    _fingers.Press(deed < 12 ? Thing() : Anywhere(), finger);
    _driver.Step(Roll(4));
    _fingers.Lift(finger);
  } else if (deed < 16) {
    // Does nothing unless an earlier deed left this finger down.
    _fingers.Slide(Anywhere(), 1 + Roll(12), finger);
  } else if (deed < 17) {
    LetGo();
  } else if (deed < 18) {
    _driver.Send(FocusEvent{false});
    _driver.Step(Roll(20));
    _driver.Send(FocusEvent{true});
  } else {
    _driver.Step(Roll(90));
  }
  _driver.Step(Roll(2) * Roll(20));
}

Vec2 Toddler::Anywhere() {
  while (true) {
    const int x = Roll(Screen::Width());
    const Vec2 pixel(x, Roll(Screen::Height()));
    if (IsWithinReach(pixel)) return pixel;
  }
}

// Points out of reach are dropped before the roll, so that each one left is equally likely. With
// none left, any reachable pixel will do.
Vec2 Toddler::NearOneOf(std::vector<Vec2> worldPoints) {
  std::erase_if(worldPoints, [](Vec2 point) { return !IsWithinReach(PixelOf(point)); });
  if (worldPoints.empty()) return Anywhere();
  const Vec2 point = worldPoints[Roll(static_cast<int>(worldPoints.size()))];
  // Lands 0.3 world units off, in a random direction, or on the point itself if that would be out
  // of reach.
  const Vec2 pixel = PixelOf(point + Rotated({0.3f, 0}, static_cast<float>(Roll(360))));
  return IsWithinReach(pixel) ? pixel : PixelOf(point);
}

Vec2 Toddler::Thing() {
  std::vector<Vec2> things;
  for (const Collider* collider : Collider::All()) things.push_back(collider->Bounds().Center());
  return NearOneOf(std::move(things));
}

Vec2 Toddler::Place() {
  std::vector<Vec2> places;
  for (const auto& slot : FindAll<Slot>()) places.push_back(slot->Object().Position());
  for (const auto& dragAndDrop : FindAll<DragAndDropCore>()) {
    for (const auto& slot : dragAndDrop->slots) places.push_back(slot->Position());
  }
  return NearOneOf(std::move(places));
}

std::vector<std::string> ItemsOutOfOrder() {
  std::vector<std::string> complaints;
  const auto expect = [&](bool isFine, const SceneObject& item, const char* otherwise) {
    if (!isFine) complaints.push_back(item.Name() + " is " + otherwise);
  };

  for (const auto& item : FindAll<CommonDraggableElement>()) {
    const SceneObject& object = item->Object();
    expect(!item->IsDragged() && !item->isReturning, object, "stuck in the air");
    // The others are placed, waiting for their turn, or lie wherever they have rolled.
    const auto* collider = object.Get<Collider>();
    if (item->IsInstalled() || !collider || !collider->IsEnabled() || object.Scale() == Vec2(0))
      continue;
    // An item with a body may come to rest anywhere on the screen, so its place and size are not
    // compared.
    if (IsOnScreen(PixelOf(item->GetInitPosition())) && object.Get<Body>()) {
      expect(IsOnScreen(PixelOf(object.Position())), object, "off the screen");
    } else if (IsOnScreen(PixelOf(object.Position())) && !object.Get<Body>()) {
      expect(Distance(object.Position(), item->GetInitPosition()) < 0.5f, object, "not at home");
      // With an initScale of 1, a scale of 0.9 passes and 0.8 is reported.
      expect(std::abs(object.Scale().x - item->initScale) < 0.15f, object, "of the wrong size");
    }
  }

  for (const auto& item : FindAll<Draggable>()) {
    if (!item->IsDraggable) continue;
    const SceneObject& object = item->Object();
    expect(!item->IsDragging(), object, "stuck in the air");
    expect(IsOnScreen(PixelOf(object.Position())), object, "off the screen");
    // Home is the parent's origin here, so the local position itself is the distance strayed.
    expect(Length(object.LocalPosition()) < 0.5f, object, "not at home");
    expect(std::abs(object.Scale().x - item->InitialScale.x) < 0.15f, object, "of the wrong size");
    expect(item->Renderer().Alpha() > 0.9f, object, "invisible");
  }
  return complaints;
}

}  // namespace Korrelo::Lumeta
