#pragma once

#include "engine/input/pointer_event.h"

// A component hears an event by inheriting its handler:
//
//   class Bell : public Component, public PointerDownHandler {
//     void OnPointerDown(const PointerEvent& event) override;
//   };
//
// An event goes to the nearest object, on or above the one hit, that has an enabled handler for it,
// and there to every such handler.
namespace Korrelo {

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Heard by the object that took the press (as its down or click handler), wherever the finger is by
// then. It also comes when the press is taken away: see PointerEvent::cancelled.
class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// The finger landed and lifted on the same object.
class ClickHandler {
 public:
  virtual ~ClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// Enter and exit are heard by the object under the finger and by all its ancestors.
class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

// The drag goes to the nearest of these above the press, wherever the finger then moves.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  // At the press, which may yet turn out to be a tap.
  virtual void OnPotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  // In every frame in which the finger moved.
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
};

// Heard under a finger that lifts at the end of a drag.
class DropHandler {
 public:
  virtual ~DropHandler() = default;
  virtual void OnDrop(const PointerEvent& event) = 0;
};

// The mouse wheel.
class ScrollHandler {
 public:
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event) = 0;
};

enum class MoveDirection { None, Left, Up, Right, Down };

// For the event system's selected object, which is what keys and sticks act on. A handler that
// returns true has used the event.
class SelectionHandler {
 public:
  virtual ~SelectionHandler() = default;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  // In every frame while it is selected.
  virtual bool OnUpdateSelected() { return false; }
  virtual bool OnMove(MoveDirection) { return false; }
  virtual bool OnSubmit() { return false; }
  virtual bool OnCancel() { return false; }
};

}  // namespace Korrelo
