#pragma once

#include <functional>
#include <string_view>

namespace Korrelo {
class SceneObject;
}

namespace Korrelo::Lumeta {

// What a game tells the parts of the app that lie above it. Each call does nothing until
// launcher/bindings.cpp binds it.
struct GameReports {
  // Puts the component that measures play time on an object of a game's scene.
  std::function<void(SceneObject&)> AddPlayTimer = [](SceneObject&) {};
  std::function<void()> SendGameCompletion = [] {};
  std::function<void()> SendGameExit = [] {};
  std::function<void(std::string_view name)> SendAttributionEvent = [](std::string_view) {};
  // Counts towards asking the parents to rate the app.
  std::function<void(int increment)> IncreamentRateScore = [](int) {};
};

GameReports& TheGameReports();

}  // namespace Korrelo::Lumeta
