/*
 * Checks that files and preferences on disk survive restarts, killed runs, damage and a folder
 * that cannot be written. Each test works in a scratch folder, and a new start is imitated by
 * building another DesktopFiles or JsonPreferences over the same paths. Preferences are written
 * through DesktopFiles, so what it promises about whole files holds for them too.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>

#include "platform/desktop/desktop_files.h"
#include "platform/desktop/json_preferences.h"
#include "tests/support/eventually.h"
#include "tests/support/log_capture.h"
#include "tests/support/scratch_folder.h"

namespace Korrelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class DeviceStorage : public testing::Test {
 protected:
  // Reads the file through a new object, so the result shows what reached the disk and not what an
  // earlier object still holds in memory.
  Preferences::Table NextStart() { return JsonPreferences(files, path).All(); }

  ScratchFolder folder;
  DesktopFiles files{folder.Path()};
  const std::string path = files.PreferencesFile();
};

TEST_F(DeviceStorage, AWriteReplacesTheFileOrLeavesNoTrace) {
  const std::string file = files.PersistentFolder() + "/a";
  const std::string bytes("a\0b", 3);
  // The longer text goes first, so that a write over it in place would leave its tail behind.
  files.Write(file, "a longer text");
  files.Write(file, bytes);
  EXPECT_EQ(files.Read(file), bytes);

  const std::string inTheWay = files.PersistentFolder() + "/folder";
  ASSERT_TRUE(files.CreateFolder(inTheWay));
  EXPECT_THROW(files.Write(inTheWay, "x"), FileError);
  EXPECT_THROW(files.Write(inTheWay + "/missing/a", "x"), FileError);
  EXPECT_THROW(files.Read(inTheWay), FileError);
  // A file that is not there is an ordinary answer, while reading a folder is an error.
  EXPECT_EQ(files.Read(inTheWay + "/a"), std::nullopt);

  EXPECT_THAT(files.List(files.PersistentFolder()), ElementsAre(file));
  // Counts the entries directly because List leaves out folders and unfinished files. The two are
  // "a" and "folder"; a third would be a temporary file left by a failed write.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.PersistentFolder()), {}), 2);
}

// A run killed while it wrote leaves files under a temporary name, which the next start removes.
// The user's own folders beside the app's are left alone.
TEST_F(DeviceStorage, AStartRemovesWhatAKilledRunWasWriting) {
  const std::string root = folder.Path();
  const std::string leftovers[] = {root + "/.unfinished-a1B2c3", root + "/files/.unfinished-x",
                                   root + "/files/mmp_events/.unfinished-Yz09ab",
                                   root + "/cache/bundles/deep/.unfinished-q"};
  // The last two are near misses: one has the temporary name but lies in a folder that is not the
  // app's, the other lacks the leading dot.
  const std::string kept[] = {root + "/preferences.json", root + "/files/mmp_events/event_1.json",
                              root + "/mine/.unfinished-notes", root + "/files/unfinished-x"};
  for (const std::string& path : leftovers) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << "half";
  }
  for (const std::string& path : kept) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << "whole";
  }
  EXPECT_THAT(files.List(root + "/files"), ElementsAre(root + "/files/unfinished-x"));

  // The leftovers were made after the fixture's own DesktopFiles, so it is this new one that has
  // to remove them.
  const DesktopFiles nextStart(root);
  for (const std::string& path : leftovers) EXPECT_FALSE(nextStart.Exists(path)) << path;
  for (const std::string& path : kept) EXPECT_EQ(nextStart.Read(path), "whole") << path;
}

TEST_F(DeviceStorage, PreferencesKeepTheirTypesAndValuesUntilTheNextStart) {
  // The whole float must come back as a float, although JSON could write 1.0 and 1 alike.
  const Preferences::Table table = {
      {"int", -7}, {"whole float", 1.0f}, {"float", 0.1f}, {"text", "ü \"1\"\n"}};
  {
    // Nothing calls Flush here: leaving the block must save what is still waiting.
    JsonPreferences preferences(files, path);
    for (const auto& [key, value] : table) preferences.Set(key, value);
    // JSON has no way to write this value, so the entry is expected to be missing from the next
    // start.
    preferences.Set("not a number", NAN);
    preferences.Set("gone", 1);
    preferences.Delete("gone");
  }
  EXPECT_EQ(NextStart(), table);

  JsonPreferences(files, path).DeleteAll();
  EXPECT_THAT(NextStart(), IsEmpty());
}

TEST_F(DeviceStorage, PreferencesAreWrittenUnaskedButOnlyAfterAChange) {
  JsonPreferences preferences(files, path);
  preferences.Set("volume", 0.5f);
  ASSERT_TRUE(Eventually([&] { return files.Exists(path); }));

  // With the file gone, a needless write would show by bringing it back. Setting an equal value or
  // deleting an absent key is no change.
  files.Delete(path);
  preferences.Set("volume", 0.5f);
  preferences.Delete("absent");
  preferences.Flush();
  EXPECT_FALSE(files.Exists(path));
}

TEST_F(DeviceStorage, EveryDamagedPreferencesFileIsKept) {
  // A text cut short, a list where an object belongs, a number one past the largest 32-bit
  // unsigned value, and an empty file. The copies of earlier cases stay in the folder, so each new
  // one takes the next number.
  const std::pair<std::string, std::string> cases[] = {{R"({"a": 1)", ".damaged"},
                                                       {"[1]", ".damaged-2"},
                                                       {R"({"a": 4294967296})", ".damaged-3"},
                                                       {"", ".damaged-4"}};
  for (const auto& [text, suffix] : cases) {
    files.Write(path, text);
    JsonPreferences(files, path).Set("fresh", 1);
    EXPECT_EQ(NextStart(), (Preferences::Table{{"fresh", 1}})) << text;
    EXPECT_EQ(files.Read(path + suffix), text);
  }
}

TEST_F(DeviceStorage, AnUnwritableDataFolderIsOneWarning) {
  // A plain file where a parent folder is needed stops the folder from being made, even for a user
  // whom permissions would not stop.
  files.Write(folder.Path() + "/file", "");
  LogCapture log;
  {
    DesktopFiles unwritable(folder.Path() + "/file/data");
    JsonPreferences preferences(unwritable, unwritable.PreferencesFile());
    preferences.Set("score", 1);
    preferences.Flush();
    preferences.Set("score", 2);
    // The value is still held in memory for this run.
    EXPECT_EQ(preferences.Get("score"), Preferences::Value(2));
  }
  // Taken after the block, so that a last attempt to save on destruction would be counted as well.
  EXPECT_THAT(log.Take(), SizeIs(1));
}

}  // namespace
}  // namespace Korrelo
