#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/tween/ease.h"
#include "gameplay/shelf/column.h"
#include "games/game28/tap_color.h"

namespace Korrelo::Lumeta {

namespace Game28 {
using Lumeta::ItemPlacement;
using Lumeta::ShelfPlacement;
using Lumeta::ShelfType;
}  // namespace Game28

// A column of colours that are tapped rather than dragged. Those without room wait below it.
class MiniCustomShelfController : public Component {
 public:
  using Colors = std::vector<Ref<TapColor>>;

  // That of its own object when empty.
  Ref<SpriteRenderer> shelf;
  ShelfType shelfType = ShelfType::ItemsScaleIn;
  ShelfPlacement shelfPlacement = ShelfPlacement::AlignToRight;
  ItemPlacement itemPlacement = ItemPlacement::UsingMinSpacing;
  float minSpacing = 0.5f;
  // Narrower screens are tablets, wider ones long phones.
  float tabletsScreenRatio = 1.55f;
  float longPhonesScreenRatio = 1.9f;
  // The share of the shelf's width that lies beyond the screen's edge.
  float cutFactorForTablets = 0.4f;
  float cutFactorForMediumDevices = 0.3f;
  float cutFactorForLongPhones = 0;
  // What a long phone's notch takes of the shelf, in units.
  float iphoneIsland = 1.05685f;
  // Makes each item `fitFactor` times as wide as what is seen of the shelf.
  bool scaleToFit = false;
  float fitFactor = 1;
  int maxCountTriedToArrange = 4;
  float itemsSpawnDelay = 0.5f;
  Ease moveAnimType = Ease::OutBack;
  float moveAnimDuration = 0.5f;
  AudioClip itemFliesSound;

  // Both take the items in a random order.
  Routine LoadRollInItems(Colors items);
  Routine LoadScaleInItems(Colors items);
  // The first time the items come one by one, later all at once.
  void TryPlaceElements(int maxCount, bool isFirstTime);
  void RemoveItemFromShelf(TapColor& item);
  static void HideElements(const Colors& items);
  void MoveShelfToDefaultLayer() { shelf->SetOrder(5); }
  void MoveShelfToFrontLayer() { shelf->SetOrder(100); }
  static void PlaySound(AudioClip clip);

  // The top item alone, or nothing.
  std::vector<Ref<SceneObject>> GetHeighestShelfItem() const;
  // Top first.
  const Colors& GetShelfChildList() const { return shelfChilds; }
  bool GetIsItemsMoving() const { return _isItemsMoving; }
  float GetVisibleWidth() const { return visibleWidth; }
  void SetMaxCountTriedToArrange(int count) { maxCountTriedToArrange = count; }
  void SetIphoneIsland(float width) { iphoneIsland = width; }

 private:
  void OnCreate() override;
  void AlignShelf();
  void Take(Colors items);
  Routine PlaceFromTop(Colors items, float delayBetweenItems);
  // Below the height that is used, which then grows by the item's.
  Vec2 NextPlace(const TapColor& item);

  bool _isItemsMoving = false;
  Colors shelfChilds;
  float paddingLeft = 0;
  float paddingTop = 0;
  float spacing = 0;
  float totalBusyHeightFromTop = 0;
  float shelfHeight = 0;
  float shelfWidth = 0;
  float visibleWidth = 0;
  RunHandle _placing;
};

}  // namespace Korrelo::Lumeta
