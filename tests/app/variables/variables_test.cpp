/*
 * Checks the two ways in which values and events reach their listeners. A variable announces its
 * changes through OnUpdate, and a game event calls its listeners from the last added to the first.
 */
#include "app/variables/variables.h"

#include <climits>

#include "app/variables/game_event.h"
#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {
namespace {

using namespace KorreloUtils::KRToolkitUtilities::AppUtils::Variables;

TEST(Variables, EveryChangeIsAnnouncedUnlessTheModeIsManual) {
  Owner listener;
  int updates = 0;
  IntVariable count(3);
  count.OnUpdate.Subscribe(listener, [&] { ++updates; });

  count.ApplyChange(-5);
  // 3 - 5 is already -2, and setting the same value still counts as an update. With the two calls
  // below that makes four, the last of them wrapping from INT_MAX to INT_MIN.
  count.SetValue(-2);
  EXPECT_EQ(count.Value(), -2);
  count.SetValue(IntVariable(INT_MAX));
  count.ApplyChange(IntVariable(1));
  EXPECT_EQ(count.Value(), INT_MIN);
  EXPECT_EQ(updates, 4);

  // From here on both calls leave the value alone as well as the listener.
  count._manualMode = true;
  count.SetValue(1);
  count.ApplyChange(1);
  EXPECT_EQ(count.Value(), INT_MIN);
  EXPECT_EQ(updates, 4);
}

using GameEvents = EngineTest;

TEST_F(GameEvents, EnabledListenersAreCalledLastFirst) {
  const auto event = std::make_shared<GameEvent>();
  std::string heard;
  Scene& scene = Open();
  for (const std::string name : {"A", "B", "C"}) {
    auto& listener = scene.AddObject(name).Add<GameEventListener>(event);
    listener._response.Subscribe(scene, [&heard, name] { heard += name; });
    event->AddListener(listener);
  }
  event->Invoke();
  EXPECT_EQ(heard, "CBA");

  // C is called first and switches B off in the middle of the round. B must then be passed over,
  // which adds "CA" to the earlier "CBA".
  ObjectNamed("C").Require<GameEventListener>()._response.Subscribe(
      scene, [] { ObjectNamed("B").SetActive(false); });
  event->Invoke();
  EXPECT_EQ(heard, "CBACA");
}

}  // namespace
}  // namespace Korrelo::Lumeta
