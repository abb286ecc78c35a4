/*
 * Gives tests of pointer input something to touch and a record of what arrived. A test sets up the
 * camera with its raycaster, adds a touchable object and puts a probe on it; each handler then
 * passes through Note, which appends a word and keeps the event. Tests compare the words in order
 * and look into `last` for details.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/input/handlers.h"
#include "engine/input/raycaster.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace Korrelo {

// Notes the pointer events that it hears, as words: "enter down up click exit".
class PressProbe : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public ClickHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public DropHandler,
                   public ScrollHandler {
 public:
  // Since the last call.
  std::string Heard() { return std::exchange(_heard, {}); }

  void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
  void OnPointerUp(const PointerEvent& event) override {
    // A cancelled press gets its own word, so that a test can tell it from a finger that was
    // lifted.
    Note(event.cancelled ? "up(cancelled)" : "up", event);
  }
  void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
  void OnPointerEnter(const PointerEvent& event) override { Note("enter", event); }
  void OnPointerExit(const PointerEvent& event) override { Note("exit", event); }
  void OnDrop(const PointerEvent& event) override { Note("drop", event); }
  void OnScroll(const PointerEvent& event) override { Note("scroll", event); }

  // The latest event of any kind. Heard clears the words but leaves this as it is.
  PointerEvent last;

 protected:
  // The space goes in front of every word but the first, so the text never starts or ends with
  // one.
  void Note(const std::string& word) { _heard += (_heard.empty() ? "" : " ") + word; }
  void Note(const std::string& word, const PointerEvent& event) {
    Note(word);
    last = event;
  }

 private:
  std::string _heard;
};

// A type of its own, so that a plain PressProbe is not a DragHandler and objects with and without
// dragging can both be tested.
class DragProbe : public PressProbe, public DragHandler {
 public:
  void OnBeginDrag(const PointerEvent& event) override { Note("begin", event); }
  void OnDrag(const PointerEvent& event) override { Note("drag", event); }
  void OnEndDrag(const PointerEvent& event) override { Note("end", event); }
};

inline void AddTouchCamera(Scene& scene) {
  SceneObject& camera = scene.AddObject("Camera");
  camera.Add<Camera>();
  camera.Add<ColliderRaycaster>();
}

// Two units square.
inline SceneObject& AddTouchable(Scene& scene, std::string name, Vec2 position = {}) {
  SceneObject& object = scene.AddObject(std::move(name), position);
  object.Add<BoxCollider>(Vec2(2, 2));
  return object;
}

}  // namespace Korrelo
