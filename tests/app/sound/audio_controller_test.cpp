/*
 * Plays clips through the audio controller and judges the result by the loudness of the mix, the
 * sources that exist and the sounds still playing. Play calls return a code, and that code is what
 * later pauses, moves or stops the clip.
 */
#include "app/sound/sound_effect.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_manager.h"
#include "tests/app/sound/sound_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using AudioControllerTest = SoundTest;

TEST_F(AudioControllerTest, EachSwitchAndVolumeRulesItsOwnChannelAlone) {
  Controller().SetMusicEnabled(false);
  const int music = Controller().PlayMusicClip(_meow, 0.5f);
  EXPECT_EQ(Peak(), 0);
  // Switching music off silences the clip but does not stop it, so its code stays valid and it is
  // heard again once music is on.
  EXPECT_TRUE(Controller().IsMusicClipCodePlaying(music));

  Controller().SetMusicEnabled(true);
  Controller().SetSoundEnabled(false);
  SoundManager::SetGlobalMusicVolume(0);
  const float half = Peak();
  EXPECT_GT(half, 0.1f);
  Controller().SetMusicVolume(0.5f);
  Controller().PlayAudioClip2D(_meow, 7, /*looped=*/true);
  EXPECT_NEAR(Peak(), half / 2, 0.01f);

  Controller().StopPlayingMusicClip(music);
  Controller().SetSoundEnabled(true);
  // The clip asked for a volume of 7 but comes out at twice the music's 0.5, so the volume is
  // limited to 1.
  EXPECT_NEAR(Peak(), half * 2, 0.01f);
}

TEST_F(AudioControllerTest, TheNextPlayCollectsEndedSourcesButNotPausedOnes) {
  const int paused = Controller().PlayMusicClip(_bell, 1);
  Controller().PausePlayingClip(paused);
  EXPECT_EQ(Controller().PlayAudioClip2D(_pop, 1, false), paused + 1);
  Controller().PlayAudioClip3D(_pop, {1, 0}, 10, 1, false);
  Advance(1s);
  EXPECT_EQ(FindAll<AudioSource>().size(), 3u);

  Controller().PlayAudioClip2D(_meow, 1, false);
  Step();
  // Three sources minus the two pops that ended, plus the new meow, leaves two. The paused bell is
  // kept, or it could not be resumed below.
  EXPECT_EQ(FindAll<AudioSource>().size(), 2u);
  EXPECT_FALSE(FindObject("Audio 3D source"));
  Controller().ResumeClipIfInPause(paused);
  EXPECT_THAT(SoundsPlaying(), ElementsAre("bell", "meow"));

  Controller().Dispose();
  Step();
  EXPECT_THAT(SoundsPlaying(), IsEmpty());
  EXPECT_FALSE(FindObject("AUDIO"));
}

TEST_F(AudioControllerTest, OnlyAPlacedSoundCanBeMoved) {
  const int placed = Controller().PlayAudioClip3D(_meow, {0, 0.4f}, 100, 1, true);
  const float near = Peak();
  Controller().SetSourcePositionTo(placed, {0, 4});
  // The clip moves from 0.4 to 4 units from the origin, ten times as far, and its peak drops to a
  // tenth.
  EXPECT_NEAR(Peak(), near / 10, near / 50);

  Controller().SetSourcePositionTo(Controller().PlayAudioClip2D(_pop, 1, false), {0, 4});
  EXPECT_TRUE(Logged("try control 2d sound as 3d sound"));
}

TEST_F(AudioControllerTest, SoundEffectKeepsOneVoiceAndOneMusicAtATime) {
  SoundEffect::PlaySound(Controller(), _pop, 1, true);
  SoundEffect::PlayVoice(Controller(), _bell, 1, true);
  SoundEffect::PlayVoice(Controller(), _meow, 1, true);
  SoundEffect::PlayMusic(Controller(), _pop, 1);
  EXPECT_GT(SoundEffect::PlayMusic(Controller(), _bell, 1), 0);
  // Asking for the music that is already playing returns -111 instead of a code and leaves it
  // running, whereas a different clip replaces the current one.
  EXPECT_EQ(SoundEffect::PlayMusic(Controller(), _bell, 1), -111);
  EXPECT_THAT(SoundsPlaying(), ElementsAre("pop", "meow", "bell"));

  SoundEffect::StopAllSounds(Controller());
  SoundEffect::StopAllMusic(Controller());
  EXPECT_THAT(SoundsPlaying(), ElementsAre("meow"));
}

}  // namespace
}  // namespace Korrelo::Lumeta
