/*
 * Fills a hall with outlines and prepares the furnishings that go onto them. An outline carries a
 * Slot; a furnishing is a Template, which is a name plus a function that adds the components to an
 * object. BuildScene makes the kit first, because the outlines, templates and spawn points are all
 * added to its parts.
 */
#include "gameplay/kit/runner_kit.h"
#include "games/game06/furnish_action.h"
#include "games/game06/furnishings.h"

namespace Korrelo::Lumeta::Game06 {
namespace {

void AddPlace(const RunnerKit& kit, const Sprite& item, Vec2 position) {
  // The slot below takes the sprite's Name(), as does the template in Furnishing, so a place and
  // its furnishing must be built from the same sprite.
  kit.spawner.Require<SpriteLoader>().GameSprites.push_back(item);
  AddOutline(kit.root, item, position).Add<Slot>(item.Name());
}

template <class Animation>
Template Furnishing(const Sprite& sprite) {
  // The function is kept in the template and runs after this one has returned, so it holds its own
  // copy of the sprite, not a reference to the caller's temporary.
  return {sprite.Name(), [sprite](SceneObject& object) {
            object.Add<SpriteRenderer>(sprite);
            object.Add<Animation>();
          }};
}

Template LampFurnishing() {
  return {"lamp", [lit = Sprite("game06/lamp-lit")](SceneObject& object) {
            object.Add<SpriteRenderer>("game06/lamp");
            object.Add<Lamp>().newSprite = lit;
          }};
}

void AddHall(SceneObject& root) {
  AddSpectator(root, Friend::Squirrel, {-5.9f, -2.1f}, 0.76f);
  AddAnimatedProp(root, "game06/fire", {0, -0.62f}, "crackle");
  AddAnimatedProp(root, "game06/bird-cage", {-3.45f, 5.4f}, "tweet");
}

void TuneItem(Draggable& item) {
  // The carpet is too wide to wait at its full size.
  item.adaptScale = true;
  // Each furnishing has a sound of its own.
  item.disableCorrectSFX = true;
}

}  // namespace

// The hall is bare. Six furnishings come, three at a time, and each goes onto its outline.
void BuildScene(Scene& scene) {
  const RunnerKit kit = AddRunnerKit(scene, {.backdrop = "game06/hall", .tuneItem = TuneItem});
  AddHall(kit.root);
  AddPlace(kit, "game06/carpet", {0, -1.68f});
  AddPlace(kit, "game06/clock", {5.7f, 3.2f});
  AddPlace(kit, "game06/lamp", {-3.4f, 1.35f});
  AddPlace(kit, "game06/photo", {3.55f, 1.55f});
  AddPlace(kit, "game06/picture", {0, 3.35f});
  AddPlace(kit, "game06/plant", {6.1f, -0.15f});
  kit.templates.GameTemplates = {
      Furnishing<Carpet>("game06/carpet"), Furnishing<Clock>("game06/clock"), LampFurnishing(),
      Furnishing<Photo>("game06/photo"), Furnishing<Picture>("game06/picture")};
  AddSpawnpoints(kit.root, {{-3.7f, -3.5f}, {0, -3.5f}, {3.7f, -3.5f}});

  kit.spawner.Add<SinglePoolGenerator>();
  kit.spawner.Add<ScalePopSpawnBehaviour>();
  kit.spawner.Add<TurnBasedSpawner>();
  kit.postActions.UseCustomAction<Gameplay::PostActions::CUSTOM_GAME6_Action>();
}

}  // namespace Korrelo::Lumeta::Game06
