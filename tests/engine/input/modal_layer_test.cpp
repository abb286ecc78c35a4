#include "engine/input/modal_layer.h"

#include "engine/input/event_system.h"
#include "tests/support/engine_test.h"
#include "tests/support/pointer_probe.h"

namespace Korrelo {
namespace {

// A toy fills the screen; a pop-up holds one small button. The pop-up has nothing to catch the
// touches that miss its button: the layer alone keeps them from the toy.
class ModalLayers : public EngineTest {
 protected:
  static void Build(Scene& scene) {
    AddTouchCamera(scene);
    AddStandardEventSystem(scene);
    AddTouchable(scene, "toy").Require<BoxCollider>().size = {40, 40};
  }

  ModalLayer& AddPopup(const std::string& name, Vec2 button, float depth) {
    SceneObject& popup = scene.AddObject(name);
    popup.SetLocalDepth(depth);
    popup.AddChild(name + "-button", button).Add<BoxCollider>(Vec2(2, 2));
    return popup.Add<ModalLayer>();
  }

  Scene& scene = Open(Build);
  PressProbe& toy = ObjectNamed("toy").Add<PressProbe>();
};

TEST_F(ModalLayers, WhileOneIsUpTouchesReachOnlyWhatLiesWithinIt) {
  bool isUp = true;
  ModalLayer& layer = AddPopup("popup", {3, 0}, -1);
  auto& button = ObjectNamed("popup-button").Add<PressProbe>();
  layer.isUp = [&isUp] { return isUp; };

  for (const Pixel pixel : {Pixel{0, 0}, Pixel{1280, 400}, Pixel{640, 800}, Pixel{100, 100}}) {
    Tap(pixel);
  }
  Tap(Vec2{3, 0});
  EXPECT_EQ(toy.Heard(), "");
  EXPECT_EQ(button.Heard(), "enter down up click exit");
  EXPECT_FALSE(ModalLayer::Reaches(ObjectNamed("toy")));
  EXPECT_TRUE(ModalLayer::Reaches(ObjectNamed("popup-button")));

  isUp = false;
  Tap(Pixel{100, 100});
  EXPECT_EQ(toy.Heard(), "enter down up click exit");
  EXPECT_TRUE(ModalLayer::Reaches(ObjectNamed("toy")));
}

// The one drawn on top has the touches, whichever came up first.
TEST_F(ModalLayers, OfTwoTheUpperHasTheTouches) {
  AddPopup("upper", {-3, 0}, -2);
  AddPopup("lower", {3, 0}, -1);
  auto& upper = ObjectNamed("upper-button").Add<PressProbe>();
  auto& lower = ObjectNamed("lower-button").Add<PressProbe>();
  Tap(Vec2{3, 0});
  Tap(Vec2{-3, 0});
  EXPECT_EQ(lower.Heard(), "");
  EXPECT_EQ(upper.Heard(), "enter down up click exit");
  EXPECT_EQ(ModalLayer::Top(), ObjectNamed("upper").Get<ModalLayer>());
}

// A drag that began below does not go on under the layer, nor end in a drop there.
TEST_F(ModalLayers, APressUnderWayEndsWhenOneComesUp) {
  ObjectNamed("toy").Destroy();
  auto& item = AddTouchable(scene, "item").Add<DragProbe>();
  Press(Pixel{640, 400});
  MoveTo(Pixel{660, 400});
  Step();
  item.Heard();

  bool isUp = false;
  AddPopup("popup", {3, 0}, -1).isUp = [&isUp] { return isUp; };
  isUp = true;
  MoveTo(Pixel{700, 400});
  Release();
  EXPECT_EQ(item.Heard(), "end up(cancelled) exit");
}

}  // namespace
}  // namespace Korrelo
