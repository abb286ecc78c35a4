/*
 * Moves a vessel or the harvester along one bed at a constant speed while a coroutine, on its own
 * timer, steps through the plants. Seeding and watering share one routine; the harvest takes the
 * plants backwards and fills the cart at the first landing. The sound state is static, so the beds
 * count into the same loop and take turns with the picking sounds.
 */
#include "games/game17/track_manager.h"

#include "app/sound/common_audio_controller.h"
#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {
namespace {

constexpr int kGatheringSounds = 4;

void PutAtStart(SceneObject& traveller, const SceneObject& start) {
  // A tween left from an earlier run would go on moving the traveller after it was put back.
  KillTweens(traveller);
  traveller.SetLocalPosition({start.LocalPosition().x, traveller.LocalPosition().y});
}

Tween Travel(SceneObject& traveller, const SceneObject& end, float duration) {
  return Tween::MoveLocalX(traveller, end.LocalPosition().x, duration).Eased(Ease::Linear);
}

}  // namespace

void Game17TrackManager::PlayAnimationSeeding() {
  Run(Pour({_seedsBowl, _seedsSFX, _seedsXStartPos, _seedsXEndPos, s_seedingAnimDuration,
            &Game17PlantManager::PlayFirstGrowingAnimation}));
}

void Game17TrackManager::PlayAnimationWatering() {
  Run(Pour({_wateringCan, _wateringSFX, _wateringCanXStartPos, _wateringCanXEndPos,
            s_wateringAnimDuration, &Game17PlantManager::PlaySecondGrowingAnimation}));
}

Task<> Game17TrackManager::Pour(Pouring pouring) {
  const Ref<Skeleton> vessel = pouring.vessel;
  PutAtStart(vessel->Object(), *pouring.start);
  PlaySeedsSound(pouring.sound);
  vessel->Play("appear");
  vessel->Queue("action", /*loop=*/true);
  Run(Travel(vessel->Object(), *pouring.end, pouring.duration).OnComplete([vessel] {
    vessel->Play("disappear");
    StopSFXSound();
  }));

  // The wait comes before each plant, so the last grows as the run ends: 6.5 seconds over 6 plants
  // is about 1.08 each.
  const float part = pouring.duration / _plantsManagers.size();
  for (const auto& plant : _plantsManagers) {
    co_await WholeMilliseconds(part);
    std::invoke(pouring.grow, *plant);
  }
}

Task<> Game17TrackManager::Gather() {
  PutAtStart(_player->Object(), *_playerXStartPos);
  _playerManager->ScaleItem(_playerScaleDuration);
  co_await WholeMilliseconds(_playerScaleDuration);

  _player->Loop("action");
  Run(Travel(_player->Object(), *_playerXEndPos, s_gatheringAnimDuration).OnComplete([this] {
    Run(_playerManager->HidePlayer(_playerScaleDuration, 0));
  }));

  // Six plants give 10 / 7, about 1.43 seconds: the first is picked at about 0.71 and the last at
  // about 7.86, so its crops land before the walk ends.
  const float part = s_gatheringAnimDuration / (_plantsManagers.size() + 1);
  co_await WholeMilliseconds(part / 2);
  _isCartEmpty = true;
  for (auto plant = _plantsManagers.rbegin(); plant != _plantsManagers.rend(); ++plant) {
    PlayGatheringSFX();
    (*plant)->GatherItems(_playerManager->GetCartPosition(),
                          [track = Ref(*this)] { track->LoadCart(); });
    co_await WholeMilliseconds(part);
  }
}

void Game17TrackManager::LoadCart() {
  if (std::exchange(_isCartEmpty, false)) _playerManager->ShowCartItems();
}

void Game17TrackManager::PlaySeedsSound(AudioClip clip) {
  // Counted before the early return, so a bed that joins a playing loop also keeps it going: of
  // two beds, the first to stop leaves 1.
  ++activePlayingTracks;
  if (std::exchange(isSFXPlaying, true)) return;
  playingSFXKey = SoundManager::PlayLoopingSound(*this, clip);
}

void Game17TrackManager::StopSFXSound() {
  if (--activePlayingTracks != 0) return;
  SoundManager::Stop(playingSFXKey);
  isSFXPlaying = false;
}

void Game17TrackManager::PlayGatheringSFX() const {
  CommonAudioController::PlaySound(_gatheringSFX.at(currentGatherIndex));
  currentGatherIndex = (currentGatherIndex + 1) % kGatheringSounds;
}

// A run that is cut short never counts itself out. Its sound ends with the bed that started it.
void Game17TrackManager::OnDestroy() {
  playingSFXKey = SoundManager::kNoSound;
  isSFXPlaying = false;
  activePlayingTracks = 0;
  currentGatherIndex = 0;
}

}  // namespace Korrelo::Lumeta
