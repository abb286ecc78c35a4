/*
 * Fills a vertical shelf at the side or centre of the screen with colour items, from the top down.
 * AlignShelf works out how much of the board is in view, Take shuffles and fits the new items, and
 * TryPlaceElements chooses how many go in the column and sends them there. PlaceFromTop and
 * NextPlace share totalBusyHeightFromTop, a running height that makes the order of calls matter.
 */
#include "games/game28/mini_custom_shelf_controller.h"

#include "app/shuffle/shuffle.h"
#include "engine/tween/tween.h"
#include "gameplay/shelf/common_shelf_controller.h"
#include "gameplay/shelf/screen_ratio.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kScaleInDuration = 0.5f;

}  // namespace

void MiniCustomShelfController::OnCreate() {
  if (!shelf) shelf = Object().Require<SpriteRenderer>();
  // Measured before AlignShelf, which needs it for the board's position.
  shelfHeight = shelf->Bounds().Height();
  AlignShelf();
  Log::Info("{} shelf height,{} shelf width", shelfHeight, shelfWidth);
}

void MiniCustomShelfController::AlignShelf() {
  shelfWidth = visibleWidth = shelf->Bounds().Width();
  paddingLeft = 0;
  if (shelfPlacement == ShelfPlacement::AlignToCenter) return Object().SetPosition({0, 0});

  const float ratio = ScreenRatio();
  float cut = ratio < tabletsScreenRatio ? cutFactorForTablets : cutFactorForMediumDevices;
  float hiddenWidth = cut * shelfWidth;
  if (ratio > longPhonesScreenRatio) {
    Log::Info("here {}", ratio);
    // Here the hidden width is a length of its own, while the board is still shifted by a fraction
    // of its width.
    cut = cutFactorForLongPhones;
    hiddenWidth = iphoneIsland;
  }
  paddingLeft = -hiddenWidth / 2;
  visibleWidth -= hiddenWidth;
  // For a board 10 high and 3 wide, ratio 1.5 and cut 0.2, x is 0.6 + (15 - 3) / 2 = 6.6. The
  // board then ends at 8.1, 0.6 past a screen edge at 7.5, and a paddingLeft of -0.3 centres the
  // items on the visible 2.4.
  Object().SetPosition({cut * shelfWidth + (shelfHeight * ratio - shelfWidth) / 2, 0});
  Log::Info("{} high, {} of {} wide in view", shelfHeight, visibleWidth, shelfWidth);
}

Routine MiniCustomShelfController::LoadRollInItems(Colors items) {
  _isItemsMoving = true;
  MoveShelfToDefaultLayer();
  Take(std::move(items));
  for (const auto& item : shelfChilds) {
    if (shelfType == ShelfType::ItemsScaleIn) {
      item->Object().SetScale(0);
    } else {
      // Counting the whole board as taken makes NextPlace answer with a spot below its bottom
      // edge. It is set again for each item because NextPlace adds to it.
      totalBusyHeightFromTop = shelfHeight;
      item->Object().SetPosition(NextPlace(*item));
    }
  }
  co_await Seconds(moveAnimDuration);
  TryPlaceElements(maxCountTriedToArrange, /*isFirstTime=*/true);
}

Routine MiniCustomShelfController::LoadScaleInItems(Colors items) {
  Take(std::move(items));
  // Hidden by alpha and not by scale, since the layout reads their bounds and needs them at full
  // size.
  HideElements(shelfChilds);
  TryPlaceElements(static_cast<int>(shelfChilds.size()), /*isFirstTime=*/false);
  co_await Seconds(moveAnimDuration);
  for (const auto& item : shelfChilds) {
    // Shrunk before the alpha returns, or the items would show at full size for a moment.
    item->Object().SetScale(0);
    item->SpriteRenderer->SetAlpha(1);
    Run(Tween::Scale(item->Object(), item->InitScale, kScaleInDuration).Eased(Ease::OutBack));
  }
  co_await Seconds(1);
}

void MiniCustomShelfController::Take(Colors items) {
  // A placement still under way would go on moving the old items.
  _placing.Stop();
  shelfChilds = std::move(items);
  Collections::Shuffle(shelfChilds);
  if (!scaleToFit) return;
  for (const auto& item : shelfChilds) {
    const float width = item->SpriteRenderer->Bounds().Width();
    // Avoids dividing by zero; such an item keeps its scale.
    if (width <= 0) continue;
    // With 2.4 in view and a fitFactor of 0.5, an item 4 wide is scaled by 0.3 and becomes 1.2
    // wide. InitScale keeps the result for the growth in LoadScaleInItems.
    item->Object().SetScale(item->Object().Scale() * (fitFactor * visibleWidth / width));
    item->InitScale = item->Object().Scale().x;
  }
}

void MiniCustomShelfController::TryPlaceElements(int maxCount, bool isFirstTime) {
  std::vector<float> heights;
  for (const auto& item : shelfChilds) heights.push_back(item->SpriteRenderer->Bounds().Height());
  const Column column = FitColumn(heights, maxCount, shelfHeight, minSpacing, itemPlacement);
  // Set before the placement starts, as NextPlace reads both. Items beyond column.count stay where
  // they are until a later layout has room.
  spacing = column.spacing;
  paddingTop = column.paddingTop;
  Log::Info("SUITABLE CHILD IS {}", column.count);
  Log::Info("{}", isFirstTime ? "NOT ZERO" : "ZERO");

  // Two layouts at once would add up their heights, and push items off the shelf.
  _placing.Stop();
  _placing = Run(PlaceFromTop({shelfChilds.begin(), shelfChilds.begin() + column.count},
                              isFirstTime ? itemsSpawnDelay : 0));
}

// Without a delay the items set off together to one sound; with one, each has its own sound and a
// pause after it.
Routine MiniCustomShelfController::PlaceFromTop(Colors items, float delayBetweenItems) {
  const bool oneByOne = delayBetweenItems > 0;
  totalBusyHeightFromTop = 0;
  if (!oneByOne) PlaySound(itemFliesSound);
  for (const auto& item : items) {
    Log::Info("PLAYING SHELF SOUND");
    Run(Tween::Move(item->Object(), NextPlace(*item), moveAnimDuration).Eased(moveAnimType));
    if (!oneByOne) continue;
    PlaySound(itemFliesSound);
    co_await Seconds(delayBetweenItems);
  }
  _isItemsMoving = false;
}

// Each call claims the space it returns, so it is made once an item, from the top. On a board 10
// high with paddingTop 1 and spacing 0.5, two items 2 high get their centres at 3 and 0.5.
Vec2 MiniCustomShelfController::NextPlace(const TapColor& item) {
  const float height = item.SpriteRenderer->Bounds().Height();
  if (totalBusyHeightFromTop > 0) totalBusyHeightFromTop += spacing;
  const float top = shelf->GetSprite().Size().y / 2 - paddingTop - totalBusyHeightFromTop;
  totalBusyHeightFromTop += height;
  return Object().Position() + Vec2(paddingLeft, top - height / 2);
}

void MiniCustomShelfController::RemoveItemFromShelf(TapColor& item) {
  _isItemsMoving = true;
  // Erased first, so the items below move up and one that was waiting may now fit.
  std::erase(shelfChilds, Ref(item));
  TryPlaceElements(maxCountTriedToArrange, /*isFirstTime=*/false);
}

void MiniCustomShelfController::HideElements(const Colors& items) {
  for (const auto& item : items) item->SpriteRenderer->SetAlpha(0);
}

void MiniCustomShelfController::PlaySound(AudioClip clip) {
  CommonShelfController::PlaySound(clip);
}

std::vector<Ref<SceneObject>> MiniCustomShelfController::GetHeighestShelfItem() const {
  // The front of the list is placed first and so is the topmost. An empty shelf gives an empty
  // list.
  if (shelfChilds.empty()) return {};
  return {shelfChilds.front()->Object()};
}

}  // namespace Korrelo::Lumeta
