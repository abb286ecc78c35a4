/*
 * Builds small sound libraries from recipes written to a temporary folder, then reads the rendered
 * waves back to check their length, level and seams. Build is the way in for those tests, and its
 * cache outlives a single call, which is what the test of reuse relies on. The last test reads the
 * shipped audio instead.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/base/assets.h"
#include "tools/sound/library.h"
#include "tools/sound/wave.h"

namespace Korrelo::SoundBuild {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A level of 1 gives 0, a half about -6, and silence minus infinity.
float Decibels(float level) { return 20 * std::log10(level); }

// How far the jump from the last frame to the first exceeds the largest step near the seam.
float SeamExcess(const Wave& wave) {
  const auto& s = wave.samples;
  const std::size_t n = wave.channels;
  float largest = 0;
  // Steps are taken within one channel, n samples apart, from the start and mirrored from the end.
  // The wave must hold at least 200 samples.
  for (std::size_t i = n; i < 200; ++i) {
    largest = std::max({largest, std::abs(s[i] - s[i - n]),
                        std::abs(s[s.size() - 1 - i] - s[s.size() - 1 - i + n])});
  }
  return std::abs(s[0] - s[s.size() - n]) - largest;
}

class SoundBuildTest : public testing::Test {
 protected:
  // Tests in one process share the folder's name, so each must leave no files or cache to the
  // next.
  ~SoundBuildTest() override { fs::remove_all(_folder); }

  // Gives the number of clips rendered. The recipes are collected afresh on each call, so a file
  // left out of the map no longer counts, though its text from an earlier call is still on disk.
  int Build(const std::map<std::string, std::string>& files, const char* out = "out") {
    fs::create_directories(_folder);
    Recipes recipes;
    for (const auto& [name, text] : files) {
      std::ofstream(_folder / name) << text;
      AddRecipes(recipes, "sounds/" + name, _folder / name);
    }
    return BuildLibrary(recipes, _folder / out, _folder / "cache");
  }

  fs::path FileOf(const std::string& clip) const { return _folder / "out" / (clip + ".wav"); }

  const fs::path _folder = fs::temp_directory_path() / ("sound-test-" + std::to_string(getpid()));
};

TEST_F(SoundBuildTest, RendersOnlyWhatChangedAndWhatReusesIt) {
  std::map<std::string, std::string> files = {{"a.sox", "glide sine 0.1 400"},
                                              {"b.sox", "clip a pitch 200"},
                                              {"c.sox", "synth 0.1 pinknoise"}};
  Build(files);
  files["c.sox"] += "  # A comment changes nothing.";
  // The output folder is new but the cache is the same, so nothing needs rendering.
  EXPECT_EQ(Build(files, "another"), 0);

  const Wave before = Wave::Read(FileOf("sounds/b"));
  files["a.sox"] = "glide sine 0.3 400";
  files.erase("c.sox");
  Build(files);
  // b's own text is unchanged, but it is made of a, which grew from 0.1 to 0.3 seconds.
  EXPECT_NEAR(Wave::Read(FileOf("sounds/b")).Seconds(), before.Seconds() + 0.2, 0.03);
  EXPECT_FALSE(fs::exists(FileOf("sounds/c")));
}

TEST_F(SoundBuildTest, LoopsHaveTheirLengthAndNoClick) {
  // 101.3 cycles end partway through a wave, so a plain cut would click at the seam.
  Build({{"hum.sox", "synth 1 sine 101.3\nloop"},
         {"tune.abc", "X:1\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\n%%sound music\n%%sound loop 1\nCE|\n"}});
  const Wave tune = Wave::Read(FileOf("sounds/tune"));
  // Two quarter notes at 120 a minute last 2 x 0.5 = 1 second.
  EXPECT_EQ(tune.Frames(), kSampleRate);
  EXPECT_NEAR(Decibels(tune.Peak()), -15, 0.1);
  EXPECT_LT(SeamExcess(tune), 0.001f);
  EXPECT_LT(SeamExcess(Wave::Read(FileOf("sounds/hum"))), 0.001f);
}

TEST_F(SoundBuildTest, OneTableMakesManySpokenClips) {
  // A text that looks like an option must still be spoken. A lone text keeps the bare name, while
  // several are numbered from 1.
  Build({{"words.say", "hello en \"--help\"\nspoken/de/title de \"Eins\" \"Zwei\"\n"}});
  for (const char* clip : {"sounds/hello", "spoken/de/title-1", "spoken/de/title-2"}) {
    EXPECT_GT(Wave::Read(FileOf(clip)).Seconds(), 0.2) << clip;
  }
}

TEST_F(SoundBuildTest, AMistakeFailsTheBuildAndSaysWhere) {
  const std::pair<const char*, const char*> cases[] = {
      {"\nhum 3", "x.sox:2"},        {"clip y", "no clip sounds/y"},
      {"clip x", "made of itself"},  {"synth 0.1 sine 300 wobble", "sox failed"},
      {"synth 0.1 vol 0", "silent"}, {"play kazoo \"c\"", "kazoo"},
      {"glide sine 0.2", "pitches"}, {"softer 3", "no layer"}};
  for (const auto& [recipe, complaint] : cases) {
    const auto build = [&] { Build({{"x.sox", recipe}}); };
    EXPECT_THAT(build, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
  }
}

TEST(ShippedSounds, AreNeitherLoudNorLate) {
  int count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(Assets::FullPath("audio"))) {
    if (!entry.is_regular_file()) continue;
    ++count;
    Wave wave = Wave::Read(entry.path());
    const float peak = Decibels(wave.Peak());
    EXPECT_LE(peak, -5.9f) << entry.path();
    if (wave.channels == 2) continue;  // Music may begin softly.
    // Only the first 10 ms are kept, so the next peak is that of the start. It must exceed a
    // hundredth of the whole clip's peak, which is 40 decibels less.
    wave.samples.resize(FramesIn(0.01));
    EXPECT_GT(Decibels(wave.Peak()), peak - 40) << entry.path();
  }
  EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace Korrelo::SoundBuild
