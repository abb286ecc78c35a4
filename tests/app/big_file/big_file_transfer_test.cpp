/*
 * Writes files in the background and counts how each write ended. Callbacks can run while the
 * test's own thread goes on, hence the atomic counters. The writer has to outlive the scene that
 * created it, and writes to one path must not overtake each other.
 */
#include "app/big_file/big_file_transfer.h"

#include <atomic>
#include <thread>

#include "engine/device/disk.h"
#include "tests/support/engine_test.h"
#include "tests/support/eventually.h"

namespace Korrelo::Lumeta {
namespace {

class BigFileTransferTest : public EngineTest {
 protected:
  BigFileTransferTest() { Open().AddObject("Writer").Add<BigFileTransfer>(); }

  void Write(std::optional<std::string> bytes, const std::string& target) {
    BigFileTransfer::WriteAllBytesAsync(bytes, target,
                                        [this](bool ok) { ++(ok ? saved : failed); });
  }

  const std::string path = Disk().PersistentFolder() + "/big";
  std::atomic<int> saved = 0;
  std::atomic<int> failed = 0;
};

TEST_F(BigFileTransferTest, ReportsEachOutcomeEvenAfterItsSceneHasGone) {
  Open([](Scene&) {}, "Next");
  EXPECT_TRUE(IsActive("BigFileTransfer1"));

  Write("bytes", path);
  // Absent bytes and a missing folder both have to reach the callback as false.
  Write(std::nullopt, path + "-nothing");
  Write("bytes", path + "-no-folder/big");
  Step(3);
  EXPECT_EQ(Disk().Read(path), "bytes");
  EXPECT_EQ(saved, 1);
  EXPECT_EQ(failed, 2);
  EXPECT_EQ(TimesLogged("Data Not Saved"), 2);
}

TEST_F(BigFileTransferTest, TheLastWriteToABusyPathStands) {
  std::atomic<bool> isBusy = false;
  // This callback holds the path busy by spinning, so both later writes have to wait. It counts in
  // neither total.
  BigFileTransfer::WriteAllBytesAsync("first", path, [&](bool) {
    isBusy = true;
    while (isBusy) std::this_thread::yield();
  });
  ASSERT_TRUE(Eventually([&] { return isBusy.load(); }));
  Write("replaced", path);
  Write("last", path);
  isBusy = false;
  Step(3);
  EXPECT_EQ(Disk().Read(path), "last");
  EXPECT_EQ(saved, 1);
  // The write that was replaced while waiting is reported as failed.
  EXPECT_EQ(failed, 1);
}

}  // namespace
}  // namespace Korrelo::Lumeta
