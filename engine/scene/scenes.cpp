/*
 * Collects requests to load and unload scenes and carries them out in ApplyChanges, so the scene
 * tree does not change under the caller. Each request shares a flag with the SceneOperation given
 * back for it. The flag waits in a second list after the change and is set by MarkReady, which the
 * frame loop has to call for waiting operations to end.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "platform/base/log.h"

namespace Korrelo::Scenes {
namespace {

enum class Change { Replace, Add, Remove };

struct Request {
  Change change;
  std::string name;
  std::shared_ptr<bool> done;
};

std::map<std::string, Builder> builders;
std::vector<std::unique_ptr<Scene>> scenes;  // The first is the active one.
std::unique_ptr<Scene> kept;
std::vector<Request> requests;
std::vector<std::shared_ptr<bool>> unready;

SceneOperation Ask(Change change, std::string name) {
  requests.push_back({change, std::move(name), std::make_shared<bool>(false)});
  return SceneOperation(requests.back().done);
}

void RemoveScenes(const std::function<bool(const Scene&)>& leaves) {
  for (const auto& scene : scenes) {
    if (!leaves(*scene)) continue;
    // Listeners are told while the scene is still whole.
    unloading.Raise(*scene);
    World::Doom(*scene);
  }
  World::DestroyDoomed();
  // The scenes themselves go only after their objects, which hold plain pointers to them.
  std::erase_if(scenes, [&](const auto& scene) { return leaves(*scene); });
}

void AddScene(const std::string& name) {
  Scene& scene = *scenes.emplace_back(std::make_unique<Scene>(name));
  // Apply has already checked the name, so at() finds a builder.
  BuildWhole([&] { Guarded("Building " + name, [&] { builders.at(name)(scene); }); });
  loaded.Raise(scene);
  // Now, so that no frame shows a scene that has not set itself up.
  World::StartPending();
}

// Whether it changed anything.
bool Apply(const Request& request) {
  // Checked before anything is removed, so a wrong name leaves the loaded scenes alone.
  if (!IsRegistered(request.name)) {
    ReportFault("There is no scene named \"" + request.name + "\"");
    return false;
  }
  RemoveScenes([&](const Scene& scene) {
    return request.change == Change::Replace ||
           (request.change == Change::Remove && scene.Name() == request.name);
  });
  if (request.change != Change::Remove) AddScene(request.name);
  return true;
}

}  // namespace

void Register(std::string name, Builder build) { builders[std::move(name)] = std::move(build); }

bool IsRegistered(const std::string& name) { return builders.contains(name); }

SceneOperation Load(std::string name) { return Ask(Change::Replace, std::move(name)); }

SceneOperation LoadAdditive(std::string name) { return Ask(Change::Add, std::move(name)); }

SceneOperation Unload(std::string name) { return Ask(Change::Remove, std::move(name)); }

Scene& Active() { return scenes.empty() ? Kept() : *scenes.front(); }

Scene& Kept() {
  if (!kept) kept = std::make_unique<Scene>("");
  return *kept;
}

void ApplyChanges() {
  bool isReplaced = false;
  // The list is emptied first: requests made by callbacks during the loop go into the new one and
  // wait for the next call.
  for (const Request& request : std::exchange(requests, {})) {
    // Whoever asked for a second replacement in one frame was in the scenes that the first took
    // away. Its operation ends with the first's.
    if (isReplaced && request.change == Change::Replace) {
      Log::Info("\"{}\" is not loaded: another scene was loaded in its place", request.name);
    } else {
      // Only a replacement that took place blocks later ones. If the first name is unknown, the
      // second is still loaded.
      isReplaced |= Apply(request) && request.change == Change::Replace;
    }
    // Failed and skipped requests are completed too, or whoever awaits them would wait forever.
    unready.push_back(request.done);
  }
  // Needed even without requests, for objects that were doomed on their own.
  World::DestroyDoomed();
}

bool IsLoading() { return !unready.empty(); }

void MarkReady() {
  for (const auto& done : std::exchange(unready, {})) *done = true;
}

void UnloadAll() {
  RemoveScenes([](const Scene&) { return true; });
  // The kept objects go last, so components of the other scenes can still reach them in OnDestroy.
  World::Doom(Kept());
  World::DestroyDoomed();
  kept.reset();
  requests.clear();
}

}  // namespace Korrelo::Scenes
