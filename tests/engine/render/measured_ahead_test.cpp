/*
 * Has a worker measure elements of a picture file and compares the result with what the file
 * itself says on this thread.
 */
#include "engine/render/measured_ahead.h"

#include <chrono>
#include <thread>

#include "engine/render/svg_file.h"
#include "tests/engine/render/picture_test.h"

namespace Korrelo {
namespace {

using MeasuringAhead = PictureTest;

TEST_F(MeasuringAhead, AWorkerMeasuresAsTheMainThreadWouldAndTellsEachOnce) {
  const std::string path = "tests/render/flag";
  MeasuredAhead::Start(path, {"blue", "no-such-element"});
  std::optional<MeasuredAhead::Measures> blue;
  // Take() gives nothing until the worker is done, so it is polled, with up to 2000 sleeps of 1 ms
  // before the test gives up.
  for (int wait = 0; wait < 2000 && !blue; ++wait) {
    blue = MeasuredAhead::Take(path, "blue");
    if (!blue) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(blue);
  const SvgFile& file = SvgFile::Open(path);
  EXPECT_EQ(blue->box, file.BoxOf("blue"));
  EXPECT_EQ(blue->pivot, file.PivotOf("blue"));
  // Taking a result hands it over, so a second call finds none.
  EXPECT_FALSE(MeasuredAhead::Take(path, "blue"));
  EXPECT_FALSE(MeasuredAhead::Take(path, "no-such-element"));
  EXPECT_FALSE(MeasuredAhead::Take("tests/render/ball", "blue"));
}

}  // namespace
}  // namespace Korrelo
