/*
 * Runs the screenshot tools on a small scene with a localized title and checks what they hand over
 * for sharing. OpenWith builds the scene around the tool under test, SharedFile waits for the
 * share message and takes the archive's path from it, and EntriesOf unpacks that archive. The
 * tests cover the pictures themselves, a tool that reloads the scene as it goes, and failures in
 * both archiving and sharing.
 */
#include <cstdlib>

#include "devtools/screenshots/multi_language_screenshoter.h"
#include "engine/device/disk.h"
#include "engine/localization/localized_text.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/build.h"
#include "platform/desktop/desktop_services.h"
#include "platform/zip/zip_archive.h"
#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {
namespace {

// Serves both as the configured screen and as the size that each decoded picture must have.
constexpr IVec2 kScreen{160, 100};

class Screenshots : public EngineTest {
 protected:
  template <class Tool>
  Tool& OpenWith() {
    Configure({.screen = kScreen});
    Open(
        [this](Scene& scene) {
          // The build function runs again at every load of the scene, so this list gets one code
          // per load, in order.
          languagesBuiltIn.push_back(Localization::CurrentLanguageCode());
          scene.AddObject("Camera").Add<Camera>();
          AddLocalizedText(AddCanvas(scene, "Canvas"), "Title", "quit-title", Place::Stretch(),
                           {.size = 200, .color = kBlack});
          scene.AddObject("Tool").Add<Tool>();
        },
        "Poster");
    return The<Tool>();
  }

  // Reads the first share message only, so it suits a test that shares one file.
  std::string SharedFile() {
    AdvanceUntil([this] { return !Outbox("share").empty(); });
    return std::get<std::string>(Outbox("share")[0].values["path"]);
  }

  static std::vector<Zip::Entry> EntriesOf(const std::string& file) {
    return Zip::Unpack(Disk().Read(file).value(), {.bytes = 1 << 24, .entries = 100});
  }

  std::vector<std::string> languagesBuiltIn;
};

TEST_F(Screenshots, SharesAnArchiveWithOnePictureForEachLanguage) {
  OpenWith<LumetaScreenshoter>().CreateScreenshotsInEditor();
  const std::string file = SharedFile();
  EXPECT_EQ(file, Disk().CacheFolder() + "/shared/Screenshots_Poster_2026_06_01__10_00_01.zip");
  // An outside program tests the archive too, since EntriesOf relies on the engine's own Zip code.
  EXPECT_EQ(std::system(("unzip -tq '" + file + "'").c_str()), 0);
  EXPECT_EQ(Localization::CurrentLanguage(), "Vietnamese");

  const std::vector<Zip::Entry> entries = EntriesOf(file);
  ASSERT_EQ(entries.size(), 41u);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].name, std::string(Languages::All()[i].name) + ".png");
    EXPECT_EQ(Texture::Decode(entries[i].bytes).Size(), kScreen);
  }
  // The run left another language set, so Arabic is chosen again before taking a single picture to
  // compare with.
  Localization::SetLanguage("Arabic");
  Scenes::Active().Run(The<Screenshoter>().TakeScreenshot(std::vector<std::string>{"a", "b"}, "c"));
  Step(3);
  const auto arabic = Disk().Read(Disk().PersistentFolder() + "/Screenshots/a/b/c.png");
  EXPECT_TRUE(entries[1].bytes == arabic);
  // Without a differing picture, an archive holding the same image 41 times would pass.
  EXPECT_FALSE(entries[0].bytes == arabic);
}

TEST_F(Screenshots, TheReloadingToolSurvivesItsReloads) {
  auto& tool = OpenWith<SceneReloadScreenshoter>();
  tool.delayAfterLoad = 0.1f;
  tool.CreateScreenshotsInEditor();

  EXPECT_EQ(EntriesOf(SharedFile()).size(), 41u);
  // One build for the opening and one for each of the 41 languages. Arabic is entry 1 in the
  // archive, so here it is at 1 + 1 = 2.
  ASSERT_EQ(languagesBuiltIn.size(), 42u);
  EXPECT_EQ(languagesBuiltIn[2], "ar");
  // Each build adds a tool, yet one must remain after all the reloads.
  EXPECT_EQ(FindAll<Screenshoter>().size(), 1u);
}

TEST_F(Screenshots, FailuresAreLoggedAndEndTheRun) {
  auto& tool = OpenWith<LocalizationScreenshoter>();
  const std::string folder = Disk().CacheFolder() + "/shared";
  // A plain file with the folder's name makes it impossible to write the archive there.
  Disk().Write(folder, "a file in the folder's place");
  tool.CreateScreenshotsInEditor();
  AdvanceUntil([this] { return Logged("An error occurred during archive creation or sharing: "); });

  Disk().Delete(folder);
  // With the folder's place free again, the second run gets as far as sharing, and fails there
  // because its bridge service is gone. The archive it wrote stays behind.
  Services().GetBridge().Remove("com.korrelo.lumeta.Sharing");
  tool.CreateScreenshotsInEditor();
  AdvanceUntil([this] { return Logged("Error while trying to share the file on Android: "); });
  EXPECT_EQ(Disk().List(folder).size(), 1u);
}

}  // namespace
}  // namespace Korrelo::Lumeta
