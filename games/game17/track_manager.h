#pragma once

#include <vector>

#include "engine/audio/sound_manager.h"
#include "gameplay/kit/milliseconds.h"
#include "games/game17/plant_manager.h"
#include "games/game17/player_manager.h"

namespace Korrelo::Lumeta {

// One bed, and the three runs along it: the seed bowl's, the watering can's and the harvester's.
class Game17TrackManager : public Component {
 public:
  // In seconds.
  static constexpr float s_seedingAnimDuration = 6.5f;
  static constexpr float s_wateringAnimDuration = 6.5f;
  static constexpr float s_gatheringAnimDuration = 10;

  // In the order in which seeds and water reach them. The harvest goes the other way.
  std::vector<Ref<Game17PlantManager>> _plantsManagers;
  // Only the local x of these counts for a run.
  Ref<SceneObject> _seedsXStartPos, _seedsXEndPos;
  Ref<SceneObject> _wateringCanXStartPos, _wateringCanXEndPos;
  Ref<SceneObject> _playerXStartPos, _playerXEndPos;
  Ref<Skeleton> _seedsBowl;
  Ref<Skeleton> _wateringCan;
  Ref<Skeleton> _player;
  Ref<Game17PlayerManager> _playerManager;
  AudioClip _wateringSFX;
  AudioClip _seedsSFX;
  // Four, which the beds play in turn.
  std::vector<AudioClip> _gatheringSFX;
  float _playerScaleDuration = 0.5f;

  // Each starts a run and returns at once.
  void PlayAnimationSeeding();
  void PlayAnimationWatering();
  void PlayAnimationGathering() { Run(Gather()); }

  void DisableLastPlant() { _plantsManagers.back()->Disable(); }

  // All beds share one looping sound: the first run starts it, and the last to end stops it.
  void PlaySeedsSound(AudioClip clip);
  static void StopSFXSound();
  void PlayGatheringSFX() const;

  static int ConvertFloatToIntMs(float seconds) { return ToMilliseconds(seconds); }

 private:
  struct Pouring {
    Ref<Skeleton> vessel;
    AudioClip sound;
    Ref<SceneObject> start;
    Ref<SceneObject> end;
    float duration;
    void (Game17PlantManager::*grow)();
  };

  void OnDestroy() override;

  Task<> Pour(Pouring pouring);
  Task<> Gather();
  void LoadCart();

  inline static int playingSFXKey = SoundManager::kNoSound;
  inline static bool isSFXPlaying = false;
  inline static int activePlayingTracks = 0;
  inline static int currentGatherIndex = 0;

  bool _isCartEmpty = true;
};

}  // namespace Korrelo::Lumeta
