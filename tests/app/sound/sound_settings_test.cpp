/*
 * Checks how sound settings are kept in the preferences: a value is boxed into a byte stream,
 * encoded as Base64 and stored under a key. The tests go from the whole controller down to the
 * single value and then to the stream reader. Reading has to cope with damaged text by falling
 * back to a default.
 */
#include <limits>

#include "app/sound/audio_controller.h"
#include "app/sound/base64.h"
#include "app/sound/boxed_value.h"
#include "engine/device/prefs.h"
#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {
namespace {

using namespace std::string_literals;

const std::string kKey = "SoundManager.Audio.AudioController.";
// These constants are the stored forms of true, false, 1 and 0.3. They are compared character by
// character, so any change to the written format fails here.
const std::string kTrue =
    "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAQs=";
const std::string kFalse =
    "AAEAAAD/////AQAAAAAAAAAEAQAAAA5TeXN0ZW0uQm9vbGVhbgEAAAAHbV92YWx1ZQABAAs=";
const std::string kOne =
    "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAsAAIA/Cw==";
const std::string kThreeTenths =
    "AAEAAAD/////AQAAAAAAAAAEAQAAAA1TeXN0ZW0uU2luZ2xlAQAAAAdtX3ZhbHVlAAuamZk+Cw==";

using SoundSettings = EngineTest;

TEST_F(SoundSettings, AFirstRunStoresTheDefaults) {
  const Audio::AudioController controller;
  // Nothing was set, so constructing the controller is enough to write the defaults.
  EXPECT_EQ(Prefs::GetString(kKey + "soundEnabled"), kTrue);
  EXPECT_EQ(Prefs::GetString(kKey + "musicEnabled"), kTrue);
  EXPECT_EQ(Prefs::GetString(kKey + "soundVolume"), kOne);
  EXPECT_EQ(Prefs::GetString(kKey + "musicVolume"), kOne);
}

TEST_F(SoundSettings, SurviveARestartClamped) {
  EarlierRun([] {
    Audio::AudioController controller;
    controller.SetMusicEnabled(false);
    controller.SetMusicVolume(0.3f);
    // Volumes are clamped to 0..1 before they are stored: -0.2 is read back as 0, and 1.7 further
    // down is stored as 1.
    controller.SetSoundVolume(-0.2f);
  });
  Audio::AudioController controller;
  EXPECT_TRUE(controller.IsSoundEnabled());
  EXPECT_FALSE(controller.IsMusicEnabled());
  EXPECT_EQ(controller.SoundVolume(), 0);
  EXPECT_EQ(controller.MusicVolume(), 0.3f);
  EXPECT_EQ(Prefs::GetString(kKey + "musicEnabled"), kFalse);
  EXPECT_EQ(Prefs::GetString(kKey + "musicVolume"), kThreeTenths);

  controller.SetMusicVolume(1.7f);
  EXPECT_EQ(Prefs::GetString(kKey + "musicVolume"), kOne);
}

TEST_F(SoundSettings, WhatCannotBeDecodedTakesItsDefaultWithAWarning) {
  const std::string notANumber =
      Base64::Encode(BoxedValue::Write(std::numeric_limits<float>::quiet_NaN()));
  int warnings = 0;
  // Valid text can be refused too: kTrue holds a bool where a float is wanted, and the last entry
  // decodes to a float that is not a number. Each refusal adds exactly one warning.
  for (const std::string& text : {""s, "not Base64!!"s, "===="s, kTrue, notANumber}) {
    Prefs::SetString("volume", text);
    EXPECT_EQ(SavableValue<float>("volume", 0.5f).Value(), 0.5f) << text;
    EXPECT_EQ(TimesLogged("cannot be decoded"), ++warnings) << text;
  }
}

TEST_F(SoundSettings, EveryAssignmentIsAnnounced) {
  SavableValue<float> volume("volume", 1);
  const Owner listener;
  std::vector<float> before;
  volume.OnChanged.Subscribe(listener, [&] { before.push_back(volume.PrevValue()); });
  volume.Set(0.5f);
  // Setting the same value again still notifies the listener, which now sees 0.5 as the previous
  // value too.
  volume.Set(0.5f);
  EXPECT_THAT(before, testing::ElementsAre(1, 0.5f));
  EXPECT_THROW(SavableValue<bool>("", true), std::invalid_argument);
}

TEST(BoxedValue, RefusesAStreamThatIsCutShortOrLiesAboutALength) {
  const std::string whole = *Base64::Decode(kThreeTenths);
  // The loop stops one short of the full size, so every proper prefix of the stream is tried and
  // none may yield a value.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_FALSE(BoxedValue::Read<float>(whole.substr(0, size))) << size;
  }
  for (const char* length : {"\x7F", "\xFF\xFF\xFF\xFF\x07", "\xFF\xFF\xFF\xFF\xFF\xFF"}) {
    // The copy keeps the original intact, so each false length replaces the same single byte of a
    // good stream.
    EXPECT_FALSE(BoxedValue::Read<float>(std::string(whole).replace(22, 1, length)));
  }
}

TEST(BoxedValue, ReadsTheOtherValidFormsOfAValue) {
  // The s suffix keeps the zero bytes inside the literals; as plain C strings they would end at
  // the first one. The escapes are octal, so \16 below is 14, the number of characters in
  // "System.Boolean".
  const std::string header = "\0\7\0\0\0\0\0\0\0\1\0\0\0\0\0\0\0"s;
  const std::string library = "\14\2\0\0\0\3lib"s;
  const std::string object = "\7\0\0\0\16System.Boolean\1\0\0\0\7m_value"s;
  for (const std::string& records :
       {library + "\4" + object + "\0\1\1"s, "\4" + object + "\2\10\1\1", "\2" + object + "\1"}) {
    EXPECT_EQ(BoxedValue::Read<bool>(header + records + "\13"), true);
  }
}

}  // namespace
}  // namespace Korrelo::Lumeta
