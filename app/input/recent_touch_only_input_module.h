#pragma once

#include <optional>
#include <string>

#include "app/input/recent_touch_only_input.h"
#include "engine/input/input_module.h"
#include "engine/input/pointers.h"

namespace Korrelo::RecentTouchOnlyInput {

// Sends the events of the one finger that the RecentTouchOnlyInput on its object picks. While no
// finger is followed it heeds the mouse, and sticks and buttons act on the selected object.
class RecentTouchOnlyInputModule : public InputModule {
 public:
  void UpdateModule() override;
  bool ShouldActivateModule() override;
  void ActivateModule() override;
  void DeactivateModule() override;
  void Process() override;

  // What lies under the mouse.
  SceneObject* GetCurrentFocusedSceneObject() const { return m_CurrentFocusedSceneObject.Get(); }

  float& inputActionsPerSecond() { return m_InputActionsPerSecond; }
  float& repeatDelay() { return m_RepeatDelay; }
  std::string& horizontalAxis() { return m_HorizontalAxis; }
  std::string& verticalAxis() { return m_VerticalAxis; }
  std::string& submitButton() { return m_SubmitButton; }
  std::string& cancelButton() { return m_CancelButton; }

  bool m_ForceModuleActive = false;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  bool ShouldIgnoreEventsOnNoFocus() const { return true; }
  bool IsDeaf() const;
  EventSystem& System() const;

  bool ProcessTouchEvents();
  void ProcessTouchPress(PointerEvent& pointer, bool pressed, bool released);
  void HandleTouchCancel(const Touch& touch);

  void ProcessMouseEvent(int id = 0);
  void ProcessMousePress(PointerEvent& pointer, MouseState::Button button);
  void ReleaseMouse(PointerEvent& pointer, SceneObject* over);
  Vec2 MousePosition() const;

  Vec2 GetRawMoveVector() const;
  // Each tells whether a handler used the event.
  bool SendUpdateEventToSelectedObject();
  bool SendMoveEventToSelectedObject();
  bool SendSubmitEventToSelectedObject();

  std::string m_HorizontalAxis = "Horizontal";
  std::string m_VerticalAxis = "Vertical";
  std::string m_SubmitButton = "Submit";
  std::string m_CancelButton = "Cancel";
  float m_InputActionsPerSecond = 10;
  float m_RepeatDelay = 0.5f;  // Seconds before a held stick starts to repeat.

  double m_PrevActionTime = 0;
  Vec2 m_LastMoveVector;
  int m_ConsecutiveMoveCount = 0;
  Vec2 m_LastMousePosition;
  Vec2 m_MousePosition;
  Ref<SceneObject> m_CurrentFocusedSceneObject;
  // The pointer last pressed or released, by its id: it may have been forgotten since.
  std::optional<int> m_InputPointerEvent;
  Ref<RecentTouchOnlyInput> _input;
};

}  // namespace Korrelo::RecentTouchOnlyInput
