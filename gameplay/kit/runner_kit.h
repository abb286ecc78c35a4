#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "gameplay/kit/game_kit.h"
#include "gameplay/runner/pool_generators.h"
#include "gameplay/runner/post_action_manager.h"
#include "gameplay/runner/spawners.h"
#include "gameplay/targets/drop_target.h"

// The kit of games 1 to 15.
namespace Korrelo::Lumeta {

struct RunnerOptions {
  std::string_view backdrop;
  // The pictures of the items.
  std::vector<Sprite> items;
  // A drop counts where the item's picture touches what its slot draws; on a slot that draws
  // nothing, within this many units of it.
  float reach = 1.8f;
  bool hasShadows = true;
  // Changes each item's settings, or adds to its object, before it gets its picture.
  std::function<void(Draggable&)> tuneItem;
};

struct RunnerKit : GameKit {
  // It has the loaders. The scene adds a spawner, a pool generator and a spawn behaviour to it.
  SceneObject& spawner;
  PostActionManager& postActions;
  TemplateLoader& templates;
};

RunnerKit AddRunnerKit(Scene& scene, const RunnerOptions& options);

// The places where items wait, under one new object.
SceneObject& AddSpawnpoints(SceneObject& parent, std::initializer_list<Vec2> positions);

// Gives the slot's items a place each, in this order. The positions are relative to the slot.
void AddStickPoints(Slot& slot, std::initializer_list<Vec2> positions);

// Calls back with each item that the slot takes, for as long as the slot lasts.
void WhenFilled(Slot& slot, std::function<void(Draggable&)> action);

}  // namespace Korrelo::Lumeta
