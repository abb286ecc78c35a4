#pragma once

#include <functional>

#include "engine/input/handlers.h"
#include "engine/physics/collider.h"

namespace KRUtils::KRToolkitGameplay {

// A collider that a game uses as a button.
class ColliderButtonController : public Korrelo::Component,
                                 public Korrelo::PointerDownHandler,
                                 public Korrelo::PointerUpHandler {
 public:
  // Makes it tappable or not.
  void Enable(bool status);

  void OnPointerDown(const Korrelo::PointerEvent& event) override;
  void OnPointerUp(const Korrelo::PointerEvent& event) override;

  // The object's own when left empty.
  Korrelo::Ref<Korrelo::Collider> _collider;
  std::function<void()> PointerDown;
  std::function<void()> PointerUp;
};

}  // namespace KRUtils::KRToolkitGameplay

namespace Korrelo::Lumeta {
using ::KRUtils::KRToolkitGameplay::ColliderButtonController;
}
