#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "gameplay/runner/loaders.h"
#include "gameplay/runner/slot.h"

namespace Korrelo::Lumeta {

// On a picture on the door: shows the food that is waiting for one of the shelves.
class ObjectPreviewer final : public Component {
 public:
  Ref<Slot> slotTarget;
  Ref<Game9Loader> _loader;

  // When no food is waiting for its shelf, the picture stays.
  void UpdatePreviewSprite();

 private:
  void OnCreate() override { _spriteRenderer = Object().Require<SpriteRenderer>(); }

  Ref<SpriteRenderer> _spriteRenderer;
};

// The door of the fridge, and the previews on it.
class FridgeController final : public Component {
 public:
  Ref<SpriteRenderer> doorSpriteRenderer;
  Sprite openedDoor;
  Sprite closedDoor;
  std::vector<Ref<SpriteRenderer>> overlaySpriteRenderers;
  // In seconds.
  float overlayShowTime = 0.2f;

  void OpenFridge();
  // Foods can follow one another in: the door shuts when each opening has had its closing.
  void CloseFridge();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnObjectsSpawned();
  void FadePreviews(float alpha);

  std::vector<Ref<ObjectPreviewer>> _previewers;
  // The last food of a pass has gone in, so the previews are out of date until the next.
  bool preSpawnTimeout = false;
  int _openings = 0;
};

}  // namespace Korrelo::Lumeta
