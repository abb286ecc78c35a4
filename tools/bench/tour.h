#pragma once

#include <string>

#include "tools/bench/stage.h"
#include "tools/players/fingers.h"

namespace Korrelo::Lumeta {

// Plays on a stage with real touches, and times every frame that is not part of a load.
//
// Frames follow each other at once, except while a picture is being rasterised: then they keep
// their real pace, so that the workers have the time that they would have with a player.
class Tour {
 public:
  // Times in milliseconds.
  struct Costs {
    int frames = 0;
    int shown = 0;
    int late = 0;  // Over 16 ms.
    double longest = 0;
    double longestUnshown = 0;
    double unshownTime = 0;
    double shownProcessorTime = 0;
    double mostMemory = 0;  // Megabytes.
  };

  explicit Tour(Stage& stage);
  ~Tour();

  // By its hints, and on through the ending, popping balloons, until the menu is asked for. One
  // frame in `stride` is shown.
  Costs Play(const std::string& game, int stride);
  // From the start screen to the last game and back, by flicks. Every frame is shown.
  Costs ScrollMenu();
  void RestInMenu();

  // May be turned off when the times do not matter.
  bool keepsPace = true;

 private:
  void Begin(const std::string& scene, int stride);
  void RunFrame();
  void Tap(Vec2 pixel);
  void PopBalloon();

  Stage& _stage;
  Driver& _driver;
  Fingers _fingers;
  int _stride = 1;
  Costs _costs;
};

}  // namespace Korrelo::Lumeta
