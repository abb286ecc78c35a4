#pragma once

#include <string_view>
#include <vector>

#include "gameplay/drag_drop/common_draggable_element.h"
#include "gameplay/shelf/column.h"

namespace Korrelo::Lumeta {

enum class ItemAllignment { AllignToCenter, None };

// Screen widths at a height of 1080: narrower is a tablet, wider a long phone.
struct BorderDeviceResolutions {
  float phonesMinimumRelativeWidth = 1674;
  float phonesMaximumRelativeWidth = 2052;
};

// The share of the shelf's width that lies beyond the screen's edge.
struct ShelfCutFactor {
  float forTablets = 0.3f;
  float forPhones = 0.3f;
  float forLongPhones = 0;
};

struct ScalingToFit {
  bool useFitScaling = false;
  float fitFactor = 0.85f;
};

struct RollInShelfSettings {
  Ease moveEase = Ease::OutBack;
  float moveDuration = 0.5f;
};

struct ScalingInShelfSettings {
  bool useDelayBetweenItems = false;
};

// Offers a game's items in a column, a few at a time, and makes each one's place there its home.
// The others wait below the screen until there is room. Once its last item has been taken it slides
// out past the right edge, so that a game ends on its own scene rather than on an empty band; the
// next fill brings it back before its items rise.
class CommonShelfController : public Component {
 public:
  bool _isLogsEnabled = true;
  AudioClip itemFliesSound;
  float iphoneIsland = 0;
  // That of its own object when empty.
  Ref<SpriteRenderer> shelf;
  ShelfType shelfType = ShelfType::ItemsScaleIn;
  ShelfPlacement shelfPlacement = ShelfPlacement::AlignToRight;
  ItemPlacement itemPlacement = ItemPlacement::UsingMinSpacing;
  float minSpacing = 0.5f;
  BorderDeviceResolutions _borderDeviceResolutions;
  ShelfCutFactor _shelfCutFactor;
  ScalingToFit _scalingToFit;
  int maxCountTriedToArrange = 4;
  float delayBeforeItemsShowUp = 0.5f;
  float itemsSpawnDelay = 0.5f;
  ItemAllignment _itemAllignment = ItemAllignment::AllignToCenter;
  RollInShelfSettings _rollInShelfSettings;
  ScalingInShelfSettings _scaleInShelfSettings;

  Routine LoadRollInItems(DraggableElements items, bool shuffleItems);
  Routine LoadScaleInItems(DraggableElements items, bool shuffleItems);
  // The rest close up as soon as none of them is on its way home.
  void RemoveItemFromShelf(CommonDraggableElement& item);
  void ResetShelf();
  void UpdateItems();
  // Past the right edge of the view; at once when it is already on its way.
  void Leave(float seconds);

  // The top item alone, or nothing.
  std::vector<Ref<SceneObject>> GetHeighestShelfItem() const;
  // Top first.
  const DraggableElements& GetShelfChildList() const { return shelfChilds; }
  void SetMinSpacing(float gap) { minSpacing = gap; }
  void SetMaxCountTriedToArrange(int count) { maxCountTriedToArrange = count; }
  float GetVisibleWidth() const { return workableWidth; }
  float GetShelfWidth() const { return shelfWidth; }

  void AllignShelf();
  void SetupItemScale(const DraggableElements& items) const;
  void PlaceItemsUnderShelf(const DraggableElements& items);
  void LoadItemsToShelfChildList(DraggableElements items, bool shuffle);
  static void HideElements(const DraggableElements& items);
  void PlaceElementsOnShelf(int maxCount, float delayBetweenItems, bool immediately);
  // Below those placed before it.
  void PlaceObjectOnShelf(SpriteRenderer& sprite, float duration);
  static void PlaySound(AudioClip clip);
  void DebugLog(std::string_view text) const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void Fill(ShelfType type, const DraggableElements& items, bool shuffle);
  float MeasureForDevice();
  Routine PlaceOneByOne(DraggableElements items, float delay, bool immediately);
  Routine MoveHomeAfterReturn(Ref<CommonDraggableElement> item, float duration);
  void MoveHome(CommonDraggableElement& item, float duration);
  Routine UpdateWhenSettled();
  void ScaleIn(CommonDraggableElement& item);
  // How long the items must wait for it.
  float ComeBack();
  // Where it stands while it offers items.
  Vec2 Home() const { return {_homeX, 0}; }
  float AwayX() const;

  int suitableChilds = 0;
  DraggableElements shelfChilds;
  float paddingLeft = 0;
  float paddingTop = 0;
  float spacing = 0;
  float totalBusyHeightFromTop = 0;
  float shelfHeight = 0;
  float shelfWidth = 0;
  float workableWidth = 0;
  RunHandle _placing;
  float _alignedForRatio = 0;
  float _homeX = 0;
  bool _isAway = false;
};

}  // namespace Korrelo::Lumeta
