#pragma once

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Fits the camera of one of games 1 to 15 to the screen, and ends the game.
class GameManager : public Component {
 public:
  inline static Ref<GameManager> Instance;

  // Half the height in view.
  float _tabletPhoneCameraSize = 5.4f;
  float _middlePhoneCameraSize = 5;
  float _longPhoneCameraSize = 4.7f;

  // 7 while "Game_7" is the active scene; -1 in a scene without a number.
  static int GetCurrentGame();
  // Only the first call counts.
  void EndGame();

 protected:
  void OnCreate() override;
  void OnStart() override { _endOnce = false; }
  void OnUpdate() override;

 private:
  void FitCamera();

  Vec2 _fittedScreen;
  bool _endOnce = false;
};

class FPSLimiter : public Component {
 public:
  int maxFps = 60;

 protected:
  void OnCreate() override;
};

}  // namespace Korrelo::Lumeta
