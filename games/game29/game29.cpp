/*
 * Runs the stacking of two pyramids. At start it places them by the screen's ratio, gives each its
 * first required ring, rolls the rings in and opens touch after a wait. A drop reaches
 * CheckForComplete through the drag handler: the ring leaves the shelf, the pyramid's next ring
 * gets the drop area, and the pyramid's own picture takes over. Hints read the shelf's queue and
 * the required indexes, so both are brought up to date before a new hint starts.
 */
#include "games/game29/game29.h"

#include <algorithm>

#include "gameplay/kit/chance.h"
#include "gameplay/shelf/screen_ratio.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kRollInWait = 1;
constexpr float kFinishWait = 3;

struct Band {
  float leastRatio;
  Vec2 places;
  int number;
};

// Widest first, because the search takes the first band that fits. A ratio of 2 fails 2.57 but
// passes 1.78, so the pyramids stand at -2.674 and 2.317. The last band's 0 catches whatever is
// left, so the search always finds one.
constexpr Band kBands[] = {{2.5666666f, {-2.35f, 2.64f}, 4},
                           {1.7777778f, {-2.674f, 2.317f}, 3},
                           {1.55f, {-3.017f, 1.973f}, 2},
                           {0, {-3.903f, 1.075f}, 1}};

}  // namespace

void Game29Controller::PyramidData::SetupItems() {
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->finalTransform = pyramidMager->items.at(i)._topPart->Object();
  }
  SetRequiredItem(0);
}

void Game29Controller::PyramidData::SetRequiredItem(int index) {
  // After the last ring the index has already been raised by UpdateRequiredItem. With four rings
  // it stays at 4, nothing gets the drop area, and GetCurrentRequiredItem gives null.
  if (index >= std::ssize(items)) return;
  requiredItemIndex = index;
  items[index]->slotObjects.push_back(_dropArea);
}

CommonDraggableElement* Game29Controller::PyramidData::GetCurrentRequiredItem() const {
  return requiredItemIndex < std::ssize(items) ? items[requiredItemIndex].Get() : nullptr;
}

Routine Game29Controller::StartGame() {
  BlockTouch(true);
  PlacePyramids();
  for (auto& pyramid : _pyramidDatas) pyramid.SetupItems();
  Run(_shelf->LoadRollInItems(CreateItemOrder(), /*shuffleItems=*/false));
  co_await Seconds(kRollInWait);
  BlockTouch(false);
  StartHint();
}

void Game29Controller::PlacePyramids() {
  _placedForRatio = Hundredths(ScreenRatio());
  const Vec2 places = SetupItemsXPosition();
  for (int i = 0; i < std::ssize(_pyramidDatas); ++i) {
    SceneObject& pyramid = _pyramidDatas[i].pyramidMager->Object();
    pyramid.SetPosition({places[i], pyramid.Position().y});
  }
}

// The drop areas and the rings' places go with their pyramids.
void Game29Controller::OnUpdate() {
  // The ratio is compared in hundredths, so the pyramids move only when it has really changed, and
  // not before StartGame has placed them.
  if (_placedForRatio != 0 && Hundredths(ScreenRatio()) != _placedForRatio) PlacePyramids();
}

Vec2 Game29Controller::SetupItemsXPosition() {
  const Band& band = *std::ranges::find_if(kBands, [](const Band& candidate) {
    return Hundredths(ScreenRatio()) >= Hundredths(candidate.leastRatio);
  });
  Log::Info("CASE {}", band.number);
  return band.places;
}

DraggableElements Game29Controller::CreateItemOrder() const {
  const DraggableElements& first = _pyramidDatas[0].items;
  const DraggableElements& second = _pyramidDatas[1].items;
  DraggableElements order;
  // Step 0 mixes rings 0 and 1 of both pyramids, step 2 mixes rings 2 and 3. Each pyramid must
  // therefore have at least four rings, or at() throws.
  for (const int i : {0, 2}) {
    const DraggableElements mixed = CreateListOfItems(
        {first.at(i), first.at(i + 1), second.at(i), second.at(i + 1)}, /*shuffle=*/true);
    order.insert(order.end(), mixed.begin(), mixed.end());
  }
  return order;
}

DraggableElements Game29Controller::CreateListOfItems(DraggableElements items, bool shuffle) {
  if (!shuffle) return items;
  DraggableElements drawn;
  while (!items.empty()) drawn.push_back(TakeRandom(items));
  return drawn;
}

void Game29Controller::CheckForComplete(CommonDraggableElement& item) {
  PyramidData& pyramid = _pyramidDatas[item.Object().Name().starts_with("round") ? 0 : 1];
  _shelf->RemoveItemFromShelf(item);
  pyramid.UpdateRequiredItem();
  // The fade duration and the pictures are copied into the action, which does not depend on this
  // call's locals. The ring fades out while its picture fades in over the same time.
  item.actionWhenPlaced = [&item, pictures = pyramid.pyramidMager, fade = _itemsFadeDuration] {
    item.Fade(0, fade);
    pictures->Run(pictures->LoadItem(fade));
  };

  if (++completedItems == totalItemsToComplete) {
    Run(FinishGame());
  } else {
    StartHint();
  }
}

Routine Game29Controller::FinishGame() { return _finalPopUp->FinishAfter(kFinishWait); }

void Game29Controller::StartHint() {
  DraggableElements rings;
  for (const PyramidData& pyramid : _pyramidDatas) {
    CommonDraggableElement* ring = pyramid.GetCurrentRequiredItem();
    if (ring && IsOnShow(*ring)) rings.emplace_back(ring);
  }
  _hintManager->ChooseToShowDragHint(rings);
}

// One pyramid's next ring may still wait below the screen. The other's is then on the shelf.
bool Game29Controller::IsOnShow(CommonDraggableElement& ring) const {
  const DraggableElements& queue = _shelf->GetShelfChildList();
  // The distance from the front of the queue is the ring's index. With a limit of 4, indexes 0 to
  // 3 count as on show.
  return std::ranges::find(queue, Ref(ring)) - queue.begin() < _shelf->maxCountTriedToArrange;
}

void Game29Controller::BlockTouch(bool isBlocked) { _game29DragAndDrop->BlockTouch(isBlocked); }

void Game29DragAndDrop::CustomActionWhenObjectPutInPlace(Item& item, SceneObject&) {
  item.SetTouchable(false);
  _gameController->CheckForComplete(item);
}

}  // namespace Korrelo::Lumeta
