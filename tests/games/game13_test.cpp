/*
 * Drives the Game_13 scene, where an item dropped on its outline is replaced by a living version
 * that hangs under the outline and answers taps. SetUp picks one item and keeps its name and
 * outline, because the item itself may be gone after PlaceItem.
 */
#include "engine/skeleton/skeleton.h"
#include "gameplay/props/neutral_objects.h"
#include "gameplay/runner/draggable.h"
#include "gameplay/runner/loaders.h"
#include "tests/support/app_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::Contains;

class Game13 : public AppTest {
 protected:
  void SetUp() override {
    Launch({.scene = "Game_13"});
    Advance(3s);
    _item = The<Draggable>().Object();
    _name = _item->Name();
    _outline = ObjectNamed(_name + "-outline");
  }

  void PlaceItem() {
    Drag(_item, _outline);
    Advance(700ms);
  }

  Ref<SceneObject> _item;
  Ref<SceneObject> _outline;
  std::string _name;
};

TEST_F(Game13, AnItemComesAliveAtOnceAndAnswersTapsLater) {
  PlaceItem();
  // The Ref is empty because the item was destroyed, and the outline stays as the unseen parent of
  // the living one.
  EXPECT_FALSE(_item);
  EXPECT_EQ(Sight(*_outline).alpha, 0);
  const Ref<Skeleton> living = _outline->GetInChildren<Skeleton>();
  EXPECT_THAT(living->Object().Position(), IsNear(_outline->Position()));
  EXPECT_EQ(living->CurrentName(), "tap");
  EXPECT_THAT(SoundsPlayed(), Contains(_name));

  Advance(3s);
  EXPECT_EQ(living->CurrentName(), "idle");
  ForgetSounds();
  Tap(_outline);
  EXPECT_EQ(living->CurrentName(), "tap");
  EXPECT_THAT(SoundsPlayed(), Contains(_name));
}

TEST_F(Game13, AnItemWithoutALivingVersionStaysInItsPlace) {
  The<TemplateLoader>().GameTemplates.clear();
  PlaceItem();
  // This must stop the test on failure, since the next line dereferences the item.
  ASSERT_TRUE(_item);
  EXPECT_THAT(_item->Position(), IsNear(_outline->Position()));
  EXPECT_EQ(_outline->GetInChildren<NeutralObject>(), nullptr);
}

}  // namespace
}  // namespace Korrelo::Lumeta
