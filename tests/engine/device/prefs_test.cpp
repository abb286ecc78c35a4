/*
 * Checks that a preference read as another type gives the fallback, except that a whole number
 * also reads as a float.
 */
#include "engine/device/prefs.h"

#include "tests/support/engine_test.h"

namespace Korrelo {
namespace {

using PrefsTest = EngineTest;

TEST_F(PrefsTest, AnotherTypeReadsAsTheFallbackButAWholeNumberIsAFloatToo) {
  Prefs::SetString("text", "5");
  Prefs::SetInt("whole", 0);
  EXPECT_EQ(Prefs::GetInt("text", -1), -1);
  EXPECT_EQ(Prefs::GetString("whole", "none"), "none");
  EXPECT_EQ(Prefs::GetFloat("whole", 1), 0);
}

}  // namespace
}  // namespace Korrelo
