#pragma once

#include <string>

namespace Korrelo {
class Scene;
}

namespace Korrelo::Lumeta {

// Makes every scene known by its name. It needs no device.
void RegisterScenes();

// Starts the app on the running engine: the start-up scene is there when this returns. Given a
// scene, start-up opens it in the first frame instead of playing the intro.
void Launch(const std::string& scene);

// The steps of Launch, in order, each in a file of its own.
void BindSeams();
void RunStartHooks();
void BuildStartUpScene(Scene& scene, const std::string& sceneInsteadOfIntro);

// For the start-up scene.
void AddAnalyticsHosts(Scene& scene);

}  // namespace Korrelo::Lumeta
