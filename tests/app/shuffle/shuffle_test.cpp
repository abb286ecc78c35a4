/*
 * Checks the shuffles statistically, by counting the orders of a three-letter list, and checks
 * which calls draw from the shared random generator.
 */
#include "app/shuffle/shuffle.h"

#include <set>

#include "app/actions/actions.h"
#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {
namespace {

using Shuffles = EngineTest;

// How often each order of "abc" comes in 9,000 shuffles.
std::map<std::string, int> Tally(void (*shuffle)(std::string&)) {
  std::map<std::string, int> tally;
  for (int i = 0; i < 9000; ++i) {
    std::string list = "abc";
    shuffle(list);
    ++tally[list];
  }
  return tally;
}

TEST_F(Shuffles, TheGamesShuffleFavoursThreeOrdersOfThree) {
  const std::set<std::string> favoured = {"abc", "acb", "cab"};
  const auto tally = Tally(ListExtension::Shuffle);
  // An order that never came up has no entry, and the loop below would pass over it unnoticed.
  ASSERT_EQ(tally.size(), 6u);
  for (const auto& [order, count] : tally) {
    // The favoured orders have a chance of 2/9 and the others 1/9, so 9,000 shuffles give about
    // 2,000 and 1,000.
    EXPECT_NEAR(count, favoured.contains(order) ? 2000 : 1000, 150) << order;
  }
}

TEST_F(Shuffles, TheOthersAreEven) {
  void (*const shuffles[])(std::string&) = {Collections::Shuffle, ListShuffler::CustomShuffle,
                                            [](std::string& list) { Actions::ShuffleList(list); }};
  for (const auto shuffle : shuffles) {
    const auto tally = Tally(shuffle);
    ASSERT_EQ(tally.size(), 6u);
    for (const auto& [order, count] : tally) EXPECT_NEAR(count, 1500, 150) << order;
  }
}

TEST_F(Shuffles, ShortListsAndAGeneratorOfOnesOwnLeaveTheSharedOneAlone) {
  Random::Seed(7);
  const float next = Random::Value();
  // Seeding again rewinds the shared generator. If one of the calls below drew from it, the last
  // Value() would be the second number of the sequence instead of the first.
  Random::Seed(7);
  std::string none, one = "a", many = "abcdef";
  ListExtension::Shuffle(none);
  ListExtension::Shuffle(one);
  Collections::Shuffle(none);
  Collections::Shuffle(many);
  EXPECT_EQ(one, "a");
  EXPECT_EQ(Random::Value(), next);
}

}  // namespace
}  // namespace Korrelo::Lumeta
