/*
 * Runs a shelf from fill to exit. A fill resets the state, scales the items, parks them under the
 * shelf and lists them; PlaceElementsOnShelf then has FitColumn choose how many go up, and
 * PlaceOneByOne gives each its home. Layouts share totalBusyHeightFromTop as a running height, so
 * only one may run at a time. Removing an item lays out the rest again or, when none are left,
 * sends the shelf away. Homes are reckoned from _homeX, not from where the shelf is at that
 * moment, so they hold while it slides.
 */
#include "gameplay/shelf/common_shelf_controller.h"

#include <algorithm>

#include "engine/audio/sound_manager.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "gameplay/shelf/screen_ratio.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kReferenceHeight = 1080;
// What a long phone's notch takes of the shelf, in units.
constexpr float kNotchWidth = 1.05685f;
constexpr float kScaleInDuration = 0.5f;
constexpr float kSlideDuration = 0.4f;
// An emptied shelf waits this long for a game that fills it again at once.
constexpr float kPauseBeforeLeaving = 0.8f;

}  // namespace

void CommonShelfController::OnCreate() {
  if (!shelf) shelf = Object().Require<SpriteRenderer>();
  AllignShelf();
}

// A window can change its shape in the middle of a game, and the items must stay within reach.
void CommonShelfController::OnUpdate() {
  // The ratio is the one stored by the last AllignShelf, so the work below is done once for each
  // change.
  if (ScreenRatio() == _alignedForRatio) return;
  AllignShelf();
  for (const auto& item : shelfChilds) {
    // Only x changes here; the height given by the last layout still holds.
    item->SetInitPosition({_homeX + paddingLeft, item->GetInitPosition().y});
    Run(MoveHomeAfterReturn(item, _rollInShelfSettings.moveDuration));
  }
}

// Measures the shelf and puts it in place. The full width and zero padding set here hold for a
// centred shelf; MeasureForDevice replaces them for one on the right, and needs shelfWidth to be
// set before it runs.
void CommonShelfController::AllignShelf() {
  _alignedForRatio = ScreenRatio();
  shelfWidth = shelf->Bounds().Width();
  shelfHeight = shelf->Bounds().Height();
  workableWidth = shelfWidth;
  paddingLeft = 0;

  float x = 0;
  if (shelfPlacement == ShelfPlacement::AlignToRight) {
    // The second term puts the shelf flush with the right edge, and the first pushes the cut share
    // beyond it. With a height of 10, a ratio of 1.8, a width of 4 and a cut of 0.3, the view is
    // 18 wide and x is 1.2 + 7 = 8.2, so the shelf's right edge is at 10.2, which is 1.2 past the
    // view's edge at 9.
    x = MeasureForDevice() * shelfWidth + (shelfHeight * ScreenRatio() - shelfWidth) / 2;
  }
  _homeX = x;
  // A slide still under way would carry the shelf on to its old target.
  KillTweens(Object());
  Object().SetPosition({_isAway ? AwayX() : _homeX, 0});
  DebugLog(fmt::format("{} shelf height,shelf workable width: {}/{}", shelfHeight, workableWidth,
                       shelfWidth));
}

// Sets the column's place and width, and gives the cut factor.
float CommonShelfController::MeasureForDevice() {
  // The default borders come to 1674 / 1080 = 1.55 and 2052 / 1080 = 1.9. A ratio right on a
  // border counts as a phone.
  const int ratio = Hundredths(ScreenRatio());
  const float narrowestPhone =
      _borderDeviceResolutions.phonesMinimumRelativeWidth / kReferenceHeight;
  const float widestPhone = _borderDeviceResolutions.phonesMaximumRelativeWidth / kReferenceHeight;

  float cut = _shelfCutFactor.forPhones;
  if (ratio < Hundredths(narrowestPhone)) {
    DebugLog("SHELF: DEVICE IS TABLET");
    Log::Info("{}", ScreenRatio() - narrowestPhone);
    cut = _shelfCutFactor.forTablets;
  } else if (ratio > Hundredths(widestPhone)) {
    DebugLog("SHELF: DEVICE IS LONG PHONE");
    // Here the notch decides the column's width and padding, and the cut factor only moves the
    // shelf.
    paddingLeft = -kNotchWidth / 2;
    workableWidth = shelfWidth - kNotchWidth;
    return _shelfCutFactor.forLongPhones;
  } else {
    DebugLog("SHELF: DEVICE IS PHONE");
  }
  // Centres the column in the part that shows. With a width of 4 and a cut of 0.3, that part runs
  // from -2 to 0.8, so the padding is -0.6 and the width 2.8.
  paddingLeft = -cut * shelfWidth / 2;
  workableWidth = shelfWidth * (1 - cut);
  return cut;
}

Routine CommonShelfController::LoadRollInItems(DraggableElements items, bool shuffleItems) {
  Fill(ShelfType::ItemsRollIn, items, shuffleItems);
  // ComeBack starts the slide and tells how long it takes; waiting for the longer of the two keeps
  // items from rising before the shelf is there.
  co_await Seconds(std::max(delayBeforeItemsShowUp, ComeBack()));
  PlaceElementsOnShelf(maxCountTriedToArrange, itemsSpawnDelay, /*immediately=*/false);
}

Routine CommonShelfController::LoadScaleInItems(DraggableElements items, bool shuffleItems) {
  Fill(ShelfType::ItemsScaleIn, items, shuffleItems);
  // Hidden before they are placed, so that they take their homes unseen until ScaleIn shows them.
  HideElements(items);
  PlaceElementsOnShelf(static_cast<int>(items.size()), 0, /*immediately=*/true);
  co_await Seconds(std::max(delayBeforeItemsShowUp, ComeBack()));

  const bool oneByOne = _scaleInShelfSettings.useDelayBetweenItems;
  if (!oneByOne) PlaySound(itemFliesSound);
  // Loops over a copy, because an item can be removed from shelfChilds during the waits.
  for (const auto& item : DraggableElements(shelfChilds)) {
    ScaleIn(*item);
    if (!oneByOne) continue;
    PlaySound(itemFliesSound);
    co_await Seconds(itemsSpawnDelay);
  }
  // Longer than the half second of the last item's growth, so the items are at full size when this
  // routine ends.
  co_await Seconds(1);
}

void CommonShelfController::ScaleIn(CommonDraggableElement& item) {
  item.Fade(1, 0);
  item.Object().SetScale(0);
  item.ScaleToInitValue(kScaleInDuration, Ease::OutBack);
}

// The order matters: the reset stops an old layout and clears the spacing that
// PlaceItemsUnderShelf relies on, and scaling comes before placing because places depend on the
// items' heights.
void CommonShelfController::Fill(ShelfType type, const DraggableElements& items, bool shuffle) {
  ResetShelf();
  shelfType = type;
  SetupItemScale(items);
  PlaceItemsUnderShelf(items);
  LoadItemsToShelfChildList(items, shuffle);
}

void CommonShelfController::ResetShelf() {
  // A layout still running would go on adding to the height that is cleared below.
  _placing.Stop();
  shelfChilds.clear();
  spacing = totalBusyHeightFromTop = paddingTop = 0;
}

void CommonShelfController::SetupItemScale(const DraggableElements& items) const {
  if (!_scalingToFit.useFitScaling) return;
  for (const auto& item : items) {
    const float width = item->spriteRenderer->Bounds().Width();
    // A sprite without width can't be fitted, and would mean a division by zero.
    if (width <= 0) continue;
    // With 2.8 to work with, a fitFactor of 0.85 and a width of 4.76, the factor is 2.38 / 4.76 =
    // 0.5. It multiplies the present scale, so a second fit at the same width changes next to
    // nothing.
    const float factor = workableWidth * _scalingToFit.fitFactor / width;
    SceneObject& object = item->Object();
    DebugLog(fmt::format("{} {} {} scaleFactor {}", object.Name(), width, workableWidth, factor));
    object.SetScale(object.Scale() * factor);
    item->initScale = object.Scale().x;
  }
}

void CommonShelfController::PlaceItemsUnderShelf(const DraggableElements& items) {
  for (const auto& item : items) {
    // Set anew for each item, since PlaceObjectOnShelf adds to it. Each one's top thus meets the
    // shelf's lower edge: on an unscaled shelf 10 high, an item of 2 gets its centre at -6.
    totalBusyHeightFromTop = shelfHeight;
    PlaceObjectOnShelf(*item->spriteRenderer, 0);
  }
}

void CommonShelfController::LoadItemsToShelfChildList(DraggableElements items, bool shuffle) {
  shelfChilds.clear();
  while (!items.empty()) {
    // The parameter is this method's own copy, emptied as it goes. A shuffle draws from what is
    // left, so each item is listed once.
    const auto next = items.begin() + (shuffle ? Random::Index(items.size()) : 0);
    shelfChilds.push_back(*next);
    items.erase(next);
  }
}

void CommonShelfController::HideElements(const DraggableElements& items) {
  for (const auto& item : items) item->Fade(0, 0);
}

void CommonShelfController::PlaceElementsOnShelf(int maxCount, float delayBetweenItems,
                                                 bool immediately) {
  std::vector<float> heights;
  // Measured in shelf order, as FitColumn keeps the first ones. Those beyond its count stay where
  // they are until a later layout has room.
  for (const auto& item : shelfChilds) heights.push_back(item->spriteRenderer->Bounds().Height());
  const Column column = FitColumn(heights, maxCount, shelfHeight, minSpacing, itemPlacement);
  suitableChilds = column.count;
  spacing = column.spacing;
  paddingTop = column.paddingTop;
  DebugLog(fmt::format("SUITABLE CHILD IS {}", suitableChilds));

  // Two layouts at once would add up their heights, and push items off the shelf.
  _placing.Stop();
  // The routine gets its own list, since shelfChilds may change between two items.
  _placing = Run(PlaceOneByOne({shelfChilds.begin(), shelfChilds.begin() + column.count},
                               delayBetweenItems, immediately));
}

Routine CommonShelfController::PlaceOneByOne(DraggableElements items, float delay,
                                             bool immediately) {
  const bool rolls = shelfType == ShelfType::ItemsRollIn;
  totalBusyHeightFromTop = 0;
  for (const auto& item : items) {
    DebugLog("PLAYING SHELF SOUND");
    // Items that come one after another each have a sound; those that move together share the
    // first one's.
    if (rolls && (delay > 0 || item == items.front())) PlaySound(itemFliesSound);
    PlaceObjectOnShelf(*item->spriteRenderer,
                       immediately && !rolls ? 0 : _rollInShelfSettings.moveDuration);
    co_await Seconds(delay);
  }
}

// Sets the item's home below the height already in use, then moves it there. On an unscaled shelf
// 7 high, with padding and spacing of 1, two items of 2 get their tops at 2.5 and -0.5 and their
// centres at 1.5 and -1.5.
void CommonShelfController::PlaceObjectOnShelf(SpriteRenderer& sprite, float duration) {
  const float height = sprite.Bounds().Height();
  // The first item has only the padding above it.
  const float gap = totalBusyHeightFromTop == 0 ? 0 : spacing;
  const float top = shelf->GetSprite().Size().y / 2 - paddingTop - totalBusyHeightFromTop - gap;
  totalBusyHeightFromTop += gap + height;

  auto* item = sprite.Object().Get<CommonDraggableElement>();
  // A sprite without this component still takes up its height, but is not moved.
  if (!item) return;
  // Stored even when the item can't move just now, so that MoveHome finds the latest place.
  item->SetInitPosition(Home() + Vec2(paddingLeft, top - height / 2));
  if (item->isReturning) {
    DebugLog(item->Object().Name() + " Wait for return complete and updated pos");
  }
  Run(MoveHomeAfterReturn(item, duration));
}

// Waits out a return under way, so that two movements don't pull at the item. The target is read
// only afterwards, so a layout made in the meantime counts.
Routine CommonShelfController::MoveHomeAfterReturn(Ref<CommonDraggableElement> item,
                                                   float duration) {
  while (item->isReturning) co_await EndOfFrame();
  MoveHome(*item, duration);
}

// An item in the child's hand is not pulled away: it finds its new home when it is let go.
void CommonShelfController::MoveHome(CommonDraggableElement& item, float duration) {
  if (item.GetInstalledStatus() != InstalledStatus::NotInstalled) return;
  if (duration > 0) {
    item.MoveItem(item.GetInitPosition(), duration, _rollInShelfSettings.moveEase);
  } else {
    item.Object().SetPosition(item.GetInitPosition());
  }
}

void CommonShelfController::RemoveItemFromShelf(CommonDraggableElement& item) {
  // Taken out first, so that the next layout closes the gap.
  std::erase(shelfChilds, Ref(item));
  Run(UpdateWhenSettled());
}

Routine CommonShelfController::UpdateWhenSettled() {
  do {
    // Waits at least one frame, then until no listed item is returning, as a return would hold up
    // its move to the new place.
    co_await EndOfFrame();
  } while (std::ranges::any_of(shelfChilds, [](const auto& item) { return item->isReturning; }));
  UpdateItems();
  if (!shelfChilds.empty()) co_return;
  co_await Seconds(kPauseBeforeLeaving);
  // Checked again because a fill during the pause puts items back, and then the shelf must stay.
  if (shelfChilds.empty()) Leave(kSlideDuration);
}

void CommonShelfController::Leave(float seconds) {
  // A second call leaves the slide already begun alone.
  if (std::exchange(_isAway, true)) return;
  KillTweens(Object());
  Run(Tween::MoveX(Object(), AwayX(), seconds).Eased(Ease::InQuad));
}

float CommonShelfController::ComeBack() {
  // A shelf that is not away costs the items no wait.
  if (!std::exchange(_isAway, false)) return 0;
  KillTweens(Object());
  Run(Tween::MoveX(Object(), _homeX, kSlideDuration));
  return kSlideDuration;
}

// Its left edge on the right edge of the view.
float CommonShelfController::AwayX() const { return RightEdgeOfView() + shelfWidth / 2; }

void CommonShelfController::UpdateItems() {
  // Only a scale-in shelf with no alignment leaves the gap of a taken item open. On the others the
  // rest close up, and waiting items join if there is room, up to maxCountTriedToArrange in all.
  if (shelfType == ShelfType::ItemsRollIn || _itemAllignment != ItemAllignment::None) {
    PlaceElementsOnShelf(maxCountTriedToArrange, 0, /*immediately=*/false);
  }
}

std::vector<Ref<SceneObject>> CommonShelfController::GetHeighestShelfItem() const {
  if (shelfChilds.empty()) return {};
  return {shelfChilds.front()->Object()};
}

void CommonShelfController::PlaySound(AudioClip clip) {
  if (clip) SoundManager::PlaySound(clip);
}

void CommonShelfController::DebugLog(std::string_view text) const {
  if (_isLogsEnabled) Log::Info("{}", text);
}

}  // namespace Korrelo::Lumeta
