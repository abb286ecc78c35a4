#include "engine/scene/component_cast.h"

#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "tests/support/engine_test.h"

namespace Korrelo {
namespace {

class Touchable {
 public:
  virtual ~Touchable() = default;
  virtual int Touches() const = 0;
};

class Plain : public Component {};

// The interface is its second base, so a cast must move the pointer.
class Button : public Component, public Touchable {
 public:
  int Touches() const override { return 7; }
};

class RoundButton : public Button {};

using ComponentCastTest = EngineTest;

// Each class's answer is kept, so it is asked again of every kind in turn.
TEST_F(ComponentCastTest, AnswersAsDynamicCastDoesForEachClassAskedInAnyOrder) {
  Open([](Scene& scene) {
    SceneObject& object = scene.AddObject("Things");
    object.Add<Plain>();
    object.Add<Button>();
    object.Add<RoundButton>();
  });
  const SceneObject& object = ObjectNamed("Things");
  for (int round = 0; round < 2; ++round) {
    for (const auto& owned : object.Components()) {
      Component* component = owned.get();
      const Component* constant = component;
      EXPECT_EQ(ComponentCast<Touchable>(component), dynamic_cast<Touchable*>(component));
      EXPECT_EQ(ComponentCast<const Button>(constant), dynamic_cast<const Button*>(constant));
      EXPECT_EQ(ComponentCast<RoundButton>(component), dynamic_cast<RoundButton*>(component));
    }
  }
  EXPECT_EQ(object.Get<Touchable>()->Touches(), 7);
  EXPECT_EQ(object.GetAllInChildren<Button>().size(), 2u);
  EXPECT_EQ(ComponentCast<Touchable>(static_cast<Component*>(nullptr)), nullptr);
}

}  // namespace
}  // namespace Korrelo
