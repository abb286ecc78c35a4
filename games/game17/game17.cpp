#include "games/game17/game17.h"

#include <algorithm>
#include <array>

#include "engine/tween/tween.h"
#include "gameplay/kit/chance.h"
#include "gameplay/shelf/screen_ratio.h"

namespace Korrelo::Lumeta {
namespace {

using Track = Game17TrackManager;

// What the items of one iteration do.
struct Chore {
  Ref<SceneObject> Track::* start;
  void (Track::*play)();
  // Seconds before they come, in which the runs of the chore before go on.
  float wait;
};

constexpr std::array<Chore, 3> kChores{{
    {&Track::_seedsXStartPos, &Track::PlayAnimationSeeding, 0},
    {&Track::_wateringCanXStartPos, &Track::PlayAnimationWatering, Track::s_wateringAnimDuration},
    {&Track::_playerXStartPos, &Track::PlayAnimationGathering, Track::s_gatheringAnimDuration},
}};

constexpr float kVanishDuration = 0.2f;
// Seconds between the last cart leaving and the pop-up.
constexpr float kPauseBeforeTheEnd = 0.3f;
constexpr int kPlacedOrder = -1;

void Assign(CommonDraggableElement& item, Track& track, const Chore& chore) {
  item.finalTransform = track.*chore.start;
  item.actionWhenPlaced = [&item, track = Ref(track), play = chore.play] {
    item.Scale(0, kVanishDuration, [track, play] { std::invoke(play, *track); });
  };
}

}  // namespace

Routine Game17Controller::StartGame() {
  BlockTouch(true);
  currentIterationIndex = 0;
  SetupItems();
  ShuffleTracksPosition();
  SetupCollidersBasedOnScreen();
  co_await Seconds(1);
  BlockTouch(false);
  Run(StartNewIteration());
  StartHint();
}

void Game17Controller::SetupItems() {
  for (std::size_t i = 0; i < _iterations.size(); ++i) {
    const DraggableElements& items = _iterations[i].items;
    PairWithSlots(items, _dropAreas, FinalPose::Own);
    if (i >= kChores.size()) continue;
    for (std::size_t k = 0; k < items.size(); ++k) Assign(*items[k], *_tracks.at(k), kChores[i]);
  }
  _gameDragAndDrop->slots = _dropAreas;
}

void Game17Controller::ShuffleTracksPosition() {
  std::vector<float> heights = _tracksYPos;
  for (const auto& track : _tracks) {
    track->Object().SetLocalPosition({track->Object().LocalPosition().x, TakeRandom(heights)});
  }
}

// The narrower the screen, the more of the beds the shelf covers.
void Game17Controller::SetupCollidersBasedOnScreen() {
  const int ratio = Hundredths(ScreenRatio());
  if (_scenePlacements.empty()) {
    for (const auto& area : _dropAreas) {
      _scenePlacements.push_back({area->LocalPosition(), area->Scale()});
    }
  }
  _laidOutForRatio = ratio;
  if (ratio <= Hundredths(4.0f / 3)) {
    for (const auto& track : _tracks) track->DisableLastPlant();
  }

  const auto placeDropAreas = [this](float x, float width) {
    for (const auto& area : _dropAreas) {
      area->SetLocalPosition({x, 0.52f});
      area->SetScale({width, 2.44f});
    }
  };
  if (ratio <= 120) {
    placeDropAreas(-1.27f, 10.09f);
  } else if (ratio < 155) {
    placeDropAreas(-0.87f, 10.88f);
  } else if (ratio == 155) {
    placeDropAreas(-0.4935f, 11.6329f);
  } else {
    for (std::size_t i = 0; i < _dropAreas.size(); ++i) {
      _dropAreas[i]->SetLocalPosition(_scenePlacements[i].position);
      _dropAreas[i]->SetScale(_scenePlacements[i].scale);
    }
  }
}

// A plant that a narrow screen has taken stays away when the window widens again.
void Game17Controller::OnUpdate() {
  if (_laidOutForRatio != 0 && Hundredths(ScreenRatio()) != _laidOutForRatio) {
    SetupCollidersBasedOnScreen();
  }
}

Routine Game17Controller::StartNewIteration() {
  if (currentIterationIndex < std::ssize(kChores)) {
    co_await Seconds(kChores[currentIterationIndex].wait);
  }
  completedIterationItems = 0;
  Run(_shelf->LoadRollInItems(_iterations.at(currentIterationIndex).items, /*shuffleItems=*/true));
  StartHint();
}

void Game17Controller::CheckForComplete(CommonDraggableElement& item) {
  _shelf->RemoveItemFromShelf(item);
  if (++completedIterationItems != totalIterationItems) return;
  ++currentIterationIndex;
  Run(++completedIterations == totalIterations ? FinishGame() : StartNewIteration());
}

// The last harvest takes longer than its walk: the cart is pushed in, and taken away at the end.
// The pop-up waits for that, so that it does not come down over a cart in front of a bed's sign.
Routine Game17Controller::FinishGame() {
  co_await Seconds(Track::s_gatheringAnimDuration);
  co_await Until([this] {
    return std::ranges::all_of(_tracks, [](const Ref<Track>& track) {
      return track->_playerManager->Object().Scale().x == 0;
    });
  });
  co_await Run(_finalPopUp->FinishAfter(kPauseBeforeTheEnd));
}

void Game17Controller::StartHint() {
  if (currentIterationIndex >= std::ssize(_iterations)) return;
  _hintManager->ChooseToShowDragHint(_iterations[currentIterationIndex].items);
}

void Game17Controller::BlockTouch(bool isBlocked) { _gameDragAndDrop->BlockTouch(isBlocked); }

void Game17DragAndDrop::CustomActionWhenObjectPutInPlace(Item& item, SceneObject&) {
  item.SetTouchable(false);
  _gameController->StartHint();
  _gameController->CheckForComplete(item);
  item.SetLayer(kPlacedOrder);
}

}  // namespace Korrelo::Lumeta
