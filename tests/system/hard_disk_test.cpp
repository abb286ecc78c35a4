// The app on a data folder that it cannot write: mounted read-only, or full. Root writes through
// any file mode, so the folder is a mount of this test's own, in a mount namespace of its own.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/scene/scenes.h"
#include "launcher/launch.h"
#include "platform/base/faults.h"
#include "tests/support/log_capture.h"
#include "tests/support/scratch_folder.h"
#include "tests/system/child_program.h"
#include "tools/drive/driver.h"
#include "tools/players/hint_follower.h"
#include "tools/server/lumeta_server.h"

namespace Korrelo::Lumeta {
namespace {

namespace fs = std::filesystem;

enum class Spoilt { ReadOnly, Full };

std::string Problem(const std::string& what) { return what + ": " + std::strerror(errno); }

// Mounts the folder so, and gives what stopped that.
std::optional<std::string> Spoil(const std::string& folder, Spoilt how) {
  if (how == Spoilt::ReadOnly) {
    if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
        mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
      return Problem("a read-only bind mount");
    }
    return std::nullopt;
  }
  // A small disk with the folder's files on it, and a filler that takes the rest.
  const std::string copy = folder + ".copy";
  fs::copy(folder, copy, fs::copy_options::recursive);
  if (mount("lumeta-full", folder.c_str(), "tmpfs", 0, "size=1m,mode=755") != 0) {
    return Problem("a small tmpfs");
  }
  fs::copy(copy, folder, fs::copy_options::recursive);
  fs::remove_all(copy);
  const int filler = open((folder + "/filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  const std::string block(4096, 'x');
  for (std::size_t size = block.size(); size > 0; size /= 2) {
    while (write(filler, block.data(), size) == static_cast<ssize_t>(size)) {
    }
  }
  close(filler);
  return std::nullopt;
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class HardDisk : public testing::TestWithParam<Spoilt> {
 protected:
  void TearDown() override {
    if (_isMounted) umount2(_data.c_str(), MNT_DETACH);
  }

  // An earlier run of the real program, which leaves settings and queued events behind, then the
  // folder spoilt. Skips the test when this machine allows no mount.
  void Prepare() {
    fs::create_directory(_data);
    ChildProgram earlier(
        {ProgramsFolder() + "/lumeta-drive", "--data-dir", _data, "--server", "http://127.0.0.1:9"},
        _scratch.Path() + "/errors.txt");
    ASSERT_TRUE(earlier.Ask("step 600"));
    ASSERT_EQ(earlier.Finish(), 0);
    ASSERT_TRUE(fs::exists(_data + "/preferences.json"));

    // Nothing runs on another thread yet, so the whole process moves.
    if (unshare(CLONE_NEWNS) != 0 || mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr)) {
      GTEST_SKIP() << Problem("No mount namespace of our own");
    }
    if (const auto problem = Spoil(_data, GetParam())) GTEST_SKIP() << *problem;
    _isMounted = true;
    _preferences = ReadFile(_data + "/preferences.json");
  }

  ScratchFolder _scratch;
  const std::string _data = _scratch.Path() + "/data";
  bool _isMounted = false;
  std::string _preferences;
};

TEST_P(HardDisk, AGameCanStillBeOpenedAndFinished) {
  ASSERT_NO_FATAL_FAILURE(Prepare());
  if (IsSkipped()) return;
  // The disk takes not one more byte.
  const int probe = open((_data + "/probe").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  EXPECT_NE(write(probe, "x", 1), 1);
  if (probe >= 0) close(probe);
  std::error_code ignored;
  fs::remove(_data + "/probe", ignored);

  LogCapture warnings(Log::Level::Warning);
  RegisterScenes();
  {
    // Which has the app queue events, and so write them.
    LumetaServer server;
    server.Fail("/apps/stat/*");
    Driver driver({.server = server.Url(), .seed = 3, .dataDir = _data});
    Launch("");
    driver.Step(Driver::kFramesPerSecond * 10);
    Scenes::Load("Game_2");
    driver.Step();
    ASSERT_EQ(HintFollower(driver).PlayToEnd(), std::nullopt);
    for (int second = 0; second < 15 && Scenes::Active().Name() != "MainMenu"; ++second) {
      driver.Step(Driver::kFramesPerSecond);
    }
    EXPECT_EQ(Scenes::Active().Name(), "MainMenu");
    driver.Send(FocusEvent{false});
    driver.Quit();
    EXPECT_THAT(server.Received("/apps/stat/*"), testing::Not(testing::IsEmpty()));
  }
  EXPECT_EQ(FaultCount(), 0);
  EXPECT_THAT(warnings.Take(), testing::SizeIs(testing::Le(1)));
  // What the earlier run saved is still there, whole.
  EXPECT_EQ(ReadFile(_data + "/preferences.json"), _preferences);
}

INSTANTIATE_TEST_SUITE_P(, HardDisk, testing::Values(Spoilt::ReadOnly, Spoilt::Full),
                         [](const auto& info) {
                           return info.param == Spoilt::ReadOnly ? "ReadOnly" : "Full";
                         });

}  // namespace
}  // namespace Korrelo::Lumeta
