/*
 * Checks that an action runs by its title and may remove itself while running.
 */
#include "engine/console/debug_console.h"

#include <gmock/gmock.h>

namespace Korrelo {
namespace {

TEST(DebugConsole, AnActionRunsByTitleAndMayUnregisterItself) {
  std::string heard;
  DebugConsole::RegisterAction("Stays", [] {});
  DebugConsole::RegisterAction("Once", [&heard, word = std::string(40, 'a')] {
    DebugConsole::UnregisterAction("Once");
    // The captured word is read after the action is unregistered, so the running function must
    // outlive its entry. Forty letters exceed the usual small-string buffer.
    heard = word;
  });

  EXPECT_TRUE(DebugConsole::RunAction("Once"));
  EXPECT_EQ(heard, std::string(40, 'a'));
  EXPECT_FALSE(DebugConsole::RunAction("Once"));
  EXPECT_THAT(DebugConsole::ActionTitles(), testing::ElementsAre("Stays"));
}

}  // namespace
}  // namespace Korrelo
