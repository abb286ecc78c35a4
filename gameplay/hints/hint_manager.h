#pragma once

#include <vector>

#include "gameplay/drag_drop/common_draggable_element.h"

namespace Korrelo::Lumeta {

enum class HintType { Tap, Drag };

// While armed, has the hand show a move after every period of idleness. For games 16 to 30.
class HintManager : public Component {
 public:
  // The hand's object; that of the scene's first HintController when empty.
  Ref<SceneObject> _hintObj;
  // The period, in seconds.
  float _time = 8;

  // Each arms the hint on an item, picked by chance, that is not yet placed, or stops it when there
  // is none. The first also stops it while any of the items is being dragged.
  void ChooseToShowDragHint(const DraggableElements& items);
  void ChooseToShowDragHint(const std::vector<Ref<SceneObject>>& objects);
  // At the place where the object is now. None stops the hint.
  virtual void ChooseToShowTapHint(const Ref<SceneObject>& object);

  void StartHint();
  void StopHint();
  // Hides the hand and starts the period over.
  void ResetHint();
  static void HideHint();

 protected:
  void OnStart() override;
  void OnUpdate() override;
  // When the period of a tap hint has run out.
  virtual void ShowTapHint();

  Vec2 toTap;

 private:
  void ArmOnOneOf(DraggableElements candidates);

  float _currentTime = 0;
  bool _hint = false;
  Ref<SceneObject> from;
  Ref<SceneObject> to;
  HintType hintType = HintType::Drag;
};

}  // namespace Korrelo::Lumeta
