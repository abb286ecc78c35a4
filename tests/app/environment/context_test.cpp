/*
 * Switches the store in the build flags and checks the platform word that follows from it.
 */
#include "app/environment/context.h"

#include <gtest/gtest.h>

#include "tests/environment/test_build_flags.h"

namespace Korrelo::Lumeta {
namespace {

TEST(Context, EachStoreHasItsPlatformWord) {
  for (const auto& [store, word] : {std::pair{Store::STORE_GOOGLE_PLAY, "android"},
                                    {Store::STORE_AMAZON, "amazon"},
                                    {Store::STORE_APPLE, "ios"}}) {
    // The store is changed between calls, so the answers have to be worked out afresh; Amazon
    // counts as Android too.
    TestBuildFlags().store = store;
    EXPECT_EQ(Context::PlatformString(), word);
    EXPECT_EQ(Context::IsAndroid(), store != Store::STORE_APPLE);
  }
}

}  // namespace
}  // namespace Korrelo::Lumeta
