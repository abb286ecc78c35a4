/*
 * Plays real sound files on a silent device whose clock moves when a test calls Advance, so
 * positions, endings and levels can be checked without waiting or hearing anything. Play returns a
 * voice that the test holds, and TakePeak returns the loudest level since it was last called. The
 * last test opens the sound card instead, with its drivers turned off.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/base/assets.h"
#include "platform/base/log.h"
#include "platform/desktop/openal_sound_device.h"

namespace Korrelo {
namespace {

constexpr float kFrame = 1.0f / 60;

class SoundDeviceTest : public testing::Test {
 protected:
  // Time passes in whole frames, so it can run up to about a frame past the seconds asked for.
  void Advance(float seconds) {
    for (float passed = 0; passed < seconds; passed += kFrame) _device->Advance(kFrame);
  }

  float PeakOf(const VoiceSettings& settings) {
    const auto voice = _device->Play(_file, settings);
    // Throws away the peak left by earlier sounds, so that the one returned belongs to this voice.
    _device->TakePeak();
    Advance(_length);
    return _device->TakePeak();
  }

  // The device comes first because _length asks it about the file.
  std::unique_ptr<SoundDevice> _device = OpenSilentSoundDevice();
  const std::string _file = Assets::FullPath("audio/sounds/correct.wav");
  const float _length = _device->LengthOf(_file).value();
};

TEST_F(SoundDeviceTest, AVoiceLastsAsLongAsItsFileAndStandsStillWhenPausedOrSuspended) {
  const auto voice = _device->Play(_file, {});
  Advance(0.3f);
  voice->SetPaused(true);
  Advance(5);
  voice->SetPaused(false);
  _device->SetSuspended(true);
  Advance(5);
  _device->SetSuspended(false);
  EXPECT_NEAR(voice->Position(), 0.3f, 2 * kFrame);

  // Stops about two frames before the end, which leaves room for the frame that Advance may
  // overshoot. The three frames after that carry the voice past its end.
  Advance(_length - voice->Position() - 2 * kFrame);
  EXPECT_FALSE(voice->HasEnded());
  Advance(3 * kFrame);
  EXPECT_TRUE(voice->HasEnded());
}

TEST_F(SoundDeviceTest, ALoopLosesNoTimeAtItsSeamEvenInOneLongStep) {
  const auto voice = _device->Play(_file, {.loop = true});
  // One step crosses ten seams and has to land half way through the file.
  _device->Advance(10.5f * _length);
  EXPECT_NEAR(voice->Position(), _length / 2, 0.001f);
}

TEST_F(SoundDeviceTest, VolumeAndDistanceSetTheLevel) {
  const float full = PeakOf({});
  EXPECT_NEAR(full, 0.45f, 0.08f);
  EXPECT_NEAR(PeakOf({.volume = 0.5f}), full / 2, 0.01f);
  // The level falls with distance: four units away is a quarter as loud as one.
  EXPECT_NEAR(PeakOf({.place = VoicePlace{{0, 4}}}), PeakOf({.place = VoicePlace{{0, 1}}}) / 4,
              0.01f);
}

TEST_F(SoundDeviceTest, ACrowdOfSoundsNeitherClipsNorPushesOutTheMusic) {
  const auto music = _device->Play(_file, {.loop = true, .priority = 0});
  std::vector<std::unique_ptr<Voice>> crowd;
  for (int i = 0; i < 120; ++i) {
    crowd.push_back(_device->Play(_file, {}));
    if (i % 10 == 9) Advance(kFrame);
  }
  // Just 12 frames, 0.2 seconds, have passed, which is less than the file lasts. The first sound
  // has ended because it had to make room for later ones.
  EXPECT_TRUE(crowd.front()->HasEnded());
  EXPECT_FALSE(crowd.back()->HasEnded());
  Advance(2);
  EXPECT_FALSE(music->HasEnded());
  EXPECT_LT(_device->TakePeak(), 0.99f);
}

TEST_F(SoundDeviceTest, WhatIsNotASoundGivesNoVoice) {
  // The first file does not exist; the second does, but is a program.
  for (const std::string file : {"/no/such.wav", "/proc/self/exe"}) {
    EXPECT_FALSE(_device->LengthOf(file));
    EXPECT_FALSE(_device->Play(file, {}));
  }
}

TEST_F(SoundDeviceTest, AVoiceMayOutliveItsDevice) {
  const auto voice = _device->Play(_file, {});
  _device.reset();
  voice->SetPaused(true);
  EXPECT_TRUE(voice->HasEnded());
}

TEST(SoundCard, WithoutOneThereIsOneWarningAndSoundsStillTakeTheirTime) {
  // OpenAL Soft reads this when it looks for a driver, so it must be set before the sound card is
  // opened.
  setenv("ALSOFT_DRIVERS", "none", 1);
  int warnings = 0;
  Log::SetListener([&](Log::Level level, auto) { warnings += level == Log::Level::Warning; });
  const auto device = OpenSoundCard();
  // The listener refers to the local count, so it has to be removed before the test returns.
  Log::SetListener({});
  EXPECT_EQ(warnings, 1);

  const auto voice = device->Play(Assets::FullPath("audio/sounds/pop.wav"), {});
  EXPECT_FALSE(voice->HasEnded());
  device->Advance(1);
  EXPECT_TRUE(voice->HasEnded());
}

}  // namespace
}  // namespace Korrelo
