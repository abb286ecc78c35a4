/*
 * Checks which sounds play, for how long and how loudly. Sounds are started through SoundManager
 * or an AudioSource, then judged by the names in play or by the peak level that the Mixer reports.
 * The cases cover missing clips, changes of scene, stopped game time, separate volumes and an
 * object that is switched off.
 */
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_manager.h"
#include "engine/core/time.h"
#include "tests/support/engine_test.h"

namespace Korrelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AudioTest : public EngineTest {
 protected:
  const AudioClip _bell{"sounds/bell"};
  const AudioClip _meow{"sounds/meow"};
};

TEST_F(AudioTest, AMissingClipIsOneFaultAndSilence) {
  const AudioClip missing("sounds/no-such");
  // Asking for the same missing name twice still makes one fault, while Find reports a missing
  // clip without any.
  EXPECT_FALSE(AudioClip("sounds/no-such"));
  EXPECT_FALSE(AudioClip::Find("sounds/nor-this"));
  EXPECT_EQ(missing.Length(), 0);
  EXPECT_EQ(SoundManager::PlaySound(missing), SoundManager::kNoSound);
  EXPECT_THAT(SoundsPlayed(), IsEmpty());
  ExpectFaults(1);
}

TEST_F(AudioTest, ASoundOutlivesItsSceneInRealTimeButALoopEndsWithItsOwner) {
  SoundManager::PlayLoopingSound(Open(), _meow);
  Advance(3s);
  const int bell = SoundManager::PlaySound(_bell);
  EXPECT_THAT(SoundsPlaying(), ElementsAre("meow", "bell"));

  // The new scene ends the loop, whose owner was the old one, but not the bell, which has no
  // owner.
  Open();
  EXPECT_THAT(SoundsPlaying(), ElementsAre("bell"));
  // Game time stands still, yet the bell must end after its own length.
  Time::SetScale(0);
  Advance(Duration(_bell.Length()));
  EXPECT_FALSE(SoundManager::IsPlaying(bell));
}

TEST_F(AudioTest, EachChannelHasItsOwnVolumeWhichReachesWhatAlreadyPlays) {
  // Function pointers let one loop put all three channels through the same steps.
  const struct {
    int (*play)(AudioClip, float);
    void (*setVolume)(float);
  } channels[] = {{SoundManager::PlaySound, SoundManager::SetGlobalSoundVolume},
                  {SoundManager::PlayInterfaceSound, SoundManager::SetGlobalInterfaceVolume},
                  {SoundManager::PlayMusic, SoundManager::SetGlobalMusicVolume}};
  for (const auto& channel : channels) {
    channel.play(_meow, 1);
    Step(10);
    EXPECT_GT(Mixer::TakePeak(), 0.1f);
    channel.setVolume(0);
    Step(2);
    // Throws away the peak gathered around the change of volume, so that the next reading covers
    // only the silent second.
    Mixer::TakePeak();
    Advance(1s);
    EXPECT_EQ(Mixer::TakePeak(), 0);
  }
}

TEST_F(AudioTest, ASourceRestartsItsClipOverlapsOthersAndStopsWithItsObject) {
  auto& source = Open().AddObject("Box").Add<AudioSource>();
  source.clip = _bell;
  source.Play();
  source.PlayOverlapping(_meow);
  // Playing again restarts the bell instead of adding a second one, so it now stands behind the
  // meow.
  source.Play();
  EXPECT_THAT(SoundsPlaying(), ElementsAre("meow", "bell"));

  source.Object().SetActive(false);
  source.Play();
  EXPECT_THAT(SoundsPlaying(), IsEmpty());
}

}  // namespace
}  // namespace Korrelo
