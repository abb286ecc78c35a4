#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "app/sound/audio_interfaces.h"
#include "engine/input/handlers.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_rect.h"

namespace Korrelo::Lumeta {

// A carousel: the finger drags a row of items, and the nearest then glides to the centre. A
// horizontal one never runs out, since what leaves at one end is moved to the other. It expects the
// camera at the origin.
class MenuScrollview : public Component,
                       public DragHandler,
                       public PointerDownHandler,
                       public PointerUpHandler {
 public:
  enum class Orientation { Vertical = 0, Horizontal = 1 };
  enum class ScrollEase { BackOut = 0, SineOut = 1 };

  Orientation orientation = Orientation::Horizontal;
  ScrollEase scrollEase = ScrollEase::BackOut;

  // Call once. The items are UI objects anchored at the centre, and are renamed "1", "2" and so on.
  void CreateScrollView(const std::vector<Ref<SceneObject>>& items, float space);
  void SetTouchEnabled(bool enabled) { touchEnabled = enabled; }

  // The one that is at the centre, or on its way there.
  SceneObject* GetCurrentObjectInCenter() const { return nearestObjectInCenter.Get(); }
  // Null beyond the ends of the row.
  SceneObject* GetObjectRelativeToCenter(int offset) const;
  // These two wrap around.
  SceneObject* GetNextObjectToCenter() const { return NeighbourOfCenter(1); }
  SceneObject* GetPreviousObjectToCenter() const { return NeighbourOfCenter(-1); }

  // `speed` is in seconds for each item between the row's origin and this one. A vertical carousel
  // has its own.
  void ScrollToItem(SceneObject* item, bool animated, float speed);
  void MoveToMenuItem(SceneObject& item, bool animated, float speed);

  // The world point at these fractions of the screen.
  static Vec2 GetScreenInWorldPoint(float x, float y);
  Ease GetEase() const { return scrollEase == ScrollEase::SineOut ? Ease::OutSine : Ease::OutBack; }

  void OnDrag(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  // These get the centred item; null when it has left the centre since the press.
  virtual void OnItemClicked(SceneObject* item) = 0;
  virtual void OnItemPressed(SceneObject* item) = 0;
  virtual void OnItemReleased(SceneObject* item) = 0;
  // These get the part of it that was touched.
  virtual void OnInnerItemClicked(SceneObject* touched) = 0;
  virtual void OnInnerItemPressed(SceneObject* touched) = 0;
  virtual void OnInnerItemReleased(SceneObject* touched) = 0;

  void OnUpdate() override;

  bool touchEnabled = false;

 private:
  Axis ScrollAxis() const { return orientation == Orientation::Horizontal ? kAxisX : kAxisY; }
  // A vector that is `length` along the scroll axis.
  Vec2 Along(float length) const;
  SceneObject& Row() const { return scrollRect->Object(); }

  void SetUpCanvas();
  void SetupScoll(const std::vector<Ref<SceneObject>>& items);
  // -1 when the row has no item of the centred one's name.
  int CenterIndex() const;
  SceneObject* NeighbourOfCenter(int direction) const;
  void MoveEndToOtherSide(bool lastToFront);

  SceneObject* OnTappedScrollView(SceneObject* touched, bool moveToAnother);
  void HandlePressLogic(Vec2 pointer);
  void HandleMoveLogic(Vec2 pointer);
  void HandleReleaseLogic();
  void MoveParalaxLayer(float position) { scrollRect->SetAnchoredPosition(Along(position)); }
  void GatherTouchMove(Vec2 displacement);
  Vec2 CalculateTouchMoveVelocity() const;
  void MoveToMenuItemOnTap(SceneObject& item);

  Ref<UiRect> scrollRectParent;
  Ref<UiRect> scrollRect;
  std::vector<Ref<SceneObject>> scrollItems;
  Ref<SceneObject> nearestObjectInCenter;
  float spaceBtwObjects = 0;
  float distanceBtwContents = 0;

  Vec2 startTouchPos{0, 0};
  Vec2 prevPosition{0, 0};
  float scrollingDelta = 0;
  std::deque<Vec2> _touchMoveDisplacements;
  std::deque<float> _touchMoveTimeDeltas;
  std::int64_t _touchMovePreviousTimestamp = 0;  // Milliseconds.
  float _touchTotalTimeThreshold = 0.5f;
  float maxPosition = 0;
  bool isMoving = false;
  bool _bePressed = false;
  // False while a press on the centred item may yet become a click.
  bool touchReleased = true;

  ::Audio::IAudioPlayer* audioSourceManager = nullptr;
  AudioClip scrollShortAC;
  AudioClip scrollLongAC;
};

}  // namespace Korrelo::Lumeta
