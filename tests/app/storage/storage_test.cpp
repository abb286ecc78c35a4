/*
 * Checks the three ways data is kept or found: preferences under composed keys, files in a folder
 * for each section, and assets looked up by address. Sections and keys are enum values that become
 * part of the stored key or path, so renaming one would lose what was saved under it. Missing or
 * unreadable data comes back as an empty result, while a refused file name makes saving throw.
 */
#include "app/storage/app_preferences.h"
#include "app/storage/app_storage.h"
#include "app/storage/data_loader.h"
#include "engine/device/application.h"
#include "engine/device/disk.h"
#include "engine/device/prefs.h"
#include "engine/scene/resources.h"
#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {
namespace {

using enum AppSection;
using enum AppStorageKey;
using StorageTest = EngineTest;

TEST_F(StorageTest, PreferencesComeBackAtTheNextStartUnderTheirKeys) {
  EarlierRun([] {
    AppPreferences::SetFloat(Core, MusicVolume, 0.25f);
    AppPreferences::SetInt(Core, ThematicMode, -1);
    AppPreferences::SetString(ABTest, MainABTestStatus, "Done");
    AppPreferences::AddString(Parental, ImagesMd5, "a");
    // AddString appends to the stored text and puts a comma after each entry, which gives "a,b,".
    // The third argument leaves no trace in the result.
    AppPreferences::AddString(Parental, ImagesMd5, "b", "unused");
  });
  EXPECT_EQ(Prefs::GetFloat("Korrelo-[Lumeta]-[Core]-[MusicVolume]-[]"), 0.25f);
  EXPECT_EQ(AppPreferences::GetInt(Core, ThematicMode), -1);
  EXPECT_EQ(AppPreferences::GetString(ABTest, MainABTestStatus), "Done");
  EXPECT_EQ(AppPreferences::GetString(Parental, ImagesMd5), "a,b,");

  AppPreferences::isDebug = true;
  // In debug mode the last bracket of this key holds the application version; in the key above it
  // is empty.
  EXPECT_THAT(AppPreferences::GetKey(Core, Meta), testing::EndsWith(Application::Version() + "]"));
}

TEST_F(StorageTest, ReadsAreLoggedUntilThatIsSwitchedOff) {
  EXPECT_EQ(AppPreferences::GetFloat(Core, SfxVolume, 1), 1);
  AppPreferences::DisableLogs();
  // The same read as before, so the count of 1 below proves that this one was not logged.
  AppPreferences::GetFloat(Core, SfxVolume, 1);
  EXPECT_EQ(TimesLogged("AppPreferences =[GetFloat]= Key: "
                        "Korrelo-[Lumeta]-[Core]-[SfxVolume]-[] value: 1"),
            1);
}

TEST_F(StorageTest, FilesLieUnderLowerCaseNames) {
  const std::string folder = DataFolder() + "/files/parental/";
  EXPECT_EQ(AppStorage::LoadJSON(Parental, "Data"), std::nullopt);
  EXPECT_TRUE(Logged("NO such a file: " + folder + "data.json"));

  AppStorage::SaveJSON(Parental, "Data", "{}");
  AppStorage::SaveTexture2D(Parental, "Fox", Texture::Solid({3, 2}, Color::Hex(0xFF8000)));
  EXPECT_THAT(Disk().List(folder), testing::ElementsAre(folder + "data.json", folder + "fox.png"));

  EXPECT_EQ(AppStorage::LoadJSON(Parental, "DATA"), "{}");
  const Texture fox = AppStorage::LoadTexture2D(Parental, "FOX");
  // The texture is named after the name asked for, not after the file, which is fox.png.
  EXPECT_EQ(fox.Name(), "FOX");
  EXPECT_THAT(fox.PixelAt({2, 1}), IsNear(Color::Hex(0xFF8000)));

  // A file that exists but holds no picture gives an empty texture, the same as a file that is
  // absent.
  Disk().Write(folder + "fox.png", "not a picture");
  EXPECT_FALSE(AppStorage::LoadTexture2D(Parental, "fox"));
  EXPECT_FALSE(AppStorage::LoadTexture2D(Parental, "absent"));
}

TEST_F(StorageTest, ANameThatCouldLeaveItsFolderIsRefused) {
  // Both files have to exist, so that a name which slipped through would reach real data and be
  // noticed.
  AppStorage::SaveJSON(Core, "secret", "1");
  AppStorage::SaveJSON(Parental, "data", "2");
  for (const std::string& name : {std::string(), std::string("../core/secret"), std::string(".."),
                                  std::string("a\\b"), std::string("data.json\0", 10)}) {
    EXPECT_THROW(AppStorage::SaveJSON(Parental, name, "3"), FileError) << name;
    EXPECT_THROW(AppStorage::SaveTexture2D(Parental, name, Texture::Solid({1, 1}, kWhite)),
                 FileError);
    EXPECT_EQ(AppStorage::LoadJSON(Parental, name), std::nullopt) << name;
  }
  EXPECT_EQ(AppStorage::LoadJSON(Core, "secret"), "1");
}

TEST_F(StorageTest, TheDataLoaderFindsAnAssetByItsAddressOrFails) {
  // The loader is given just "Speed"; the folder and the extension are added to form this address.
  // The value is an int because any_cast<int> below accepts no other type.
  Resources<std::any>::Register("Assets/Settings/Speed.asset", [] { return 7; });
  auto& loader = Open().AddObject("Loader").Add<DataLoader>();
  std::vector<int> heard;
  loader._onLoadSuccess.Subscribe(
      loader, [&](const std::any& asset) { heard.push_back(std::any_cast<int>(asset)); });
  loader._onLoadFail.Subscribe(loader, [&] { heard.push_back(-1); });
  for (const char* name : {"Speed", "Absent"}) {
    loader._assetName = name;
    loader.LoadAsset();
  }
  // The results are compared after a step, and -1 in the list stands for a failed load.
  Step();
  EXPECT_THAT(heard, testing::ElementsAre(7, -1));
  EXPECT_TRUE(Logged("Asset has been loaded: [Speed]"));
}

}  // namespace
}  // namespace Korrelo::Lumeta
