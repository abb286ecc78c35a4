#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/waits.h"
#include "engine/core/event.h"
#include "engine/scene/scene.h"

namespace Korrelo {

// A load or an unload that has been asked for. It happens whether or not anyone waits for it.
class SceneOperation {
 public:
  SceneOperation() = default;
  explicit SceneOperation(std::shared_ptr<const bool> done) : _done(std::move(done)) {}

  // The scene has started and is ready to be shown.
  bool IsDone() const { return !_done || *_done; }
  Until operator co_await() const {
    return Until([operation = *this] { return operation.IsDone(); });
  }

 private:
  std::shared_ptr<const bool> _done;
};

// Scenes change at the frame's point of destruction, in the order asked, so the caller's own scene
// outlives the call. A name that is not registered is a fault and changes nothing.
namespace Scenes {

using Builder = std::function<void(Scene&)>;

void Register(std::string name, Builder build);
bool IsRegistered(const std::string& name);

// Replaces every loaded scene.
SceneOperation Load(std::string name);
// Beside the loaded ones; the active scene stays.
SceneOperation LoadAdditive(std::string name);
SceneOperation Unload(std::string name);

// Where new objects go. Before the first load that is the home of the kept objects.
Scene& Active();
Scene& Kept();

// After a scene's components have been created, before they start.
inline Event<Scene&> loaded;
// Before anything of the scene is destroyed.
inline Event<Scene&> unloading;

// For the frame loop.

// Carries out what was asked, and destroys what is doomed.
void ApplyChanges();
// Whether operations are waiting for MarkReady.
bool IsLoading();
// Says that the loaded scenes' pictures are ready, which completes their operations.
void MarkReady();
// Ends the run: destroys the kept objects too.
void UnloadAll();

}  // namespace Scenes
}  // namespace Korrelo
