#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/audio/audio_clip.h"
#include "engine/input/handlers.h"
#include "engine/skeleton/skeleton.h"

namespace Korrelo::Lumeta {

class MainMenuController;

class GameIconSkeletonAnimation : public Component {
 public:
  Ref<Skeleton> _skeleton;
  std::string _idleAnimation = "idle";
  std::string _tapAnimation = "tap";

  void StartIdleAnimation();
  // Gives its length in seconds.
  float StartTapAnimation();
};

// A game's icon: a tap opens the game, and a drag only scrolls the menu.
class MenuGamesScript : public Component,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public DragHandler {
 public:
  AudioClip audioClipToPlay;
  int _numberOfGame = 0;
  Ref<GameIconSkeletonAnimation> _skeletonAnimation;
  // Screen pixels that a finger may stray in a tap.
  float dragThreshold = 100;
  Ref<MainMenuController> _mainMenuController;

  void StartSettings();
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  static bool IsPointerOverUI(const PointerEvent& event) { return IsPointerOverUI(event.position); }
  // Pixels from the bottom left.
  static bool IsPointerOverUI(Vec2 screenPoint);
  void OnItemClicked();
  Routine StartGameWithDelay();
  void StartGame();

 protected:
  void OnStart() override { StartSettings(); }

 private:
  std::string _sceneName;
  bool isPressed = false;
  bool isDragging = false;
  Vec2 initMousePosition;
};

}  // namespace Korrelo::Lumeta
