/*
 * Checks two kinds of single instance across scene changes: which of two copies stays, what the
 * loser loses, and when the instance is created. The hooks write to one shared list, which the
 * tests compare whole and in order, so a hook called for the losing copy would show.
 */
#include "app/singleton/component_singleton.h"

#include "app/singleton/singelton.h"
#include "tests/support/engine_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::ElementsAre;

std::vector<std::string> hooks;

class Host : public ComponentSingleton<Host> {
  void OnAwakened() override { hooks.push_back("awakened"); }
  void OnStarted() override { hooks.push_back("started"); }
  void OnDestroyed() override { hooks.push_back("destroyed"); }
};

using SingleInstance = EngineTest;

TEST_F(SingleInstance, TheFirstIsKeptAndALaterOneLosesOnlyItsComponent) {
  Open([](Scene& scene) {
    for (const char* name : {"first", "second"}) scene.AddObject(name).Add<Host>();
    for (const char* name : {"plain first", "plain second"}) scene.AddObject(name).Add<Singelton>();
  });
  Step();
  EXPECT_EQ(ObjectNamed("second").Get<Host>(), nullptr);
  EXPECT_NE(ObjectNamed("plain second").Get<Singelton>(), nullptr);

  // Opening an empty scene separates the survivors from the rest: both first objects live on, and
  // "plain second" is no longer active.
  Open();
  EXPECT_EQ(Host::Instance()->Object().Name(), "first");
  EXPECT_TRUE(IsActive("plain first"));
  EXPECT_FALSE(IsActive("plain second"));
  EXPECT_THAT(hooks, ElementsAre("awakened", "started"));
}

TEST_F(SingleInstance, ItIsMadeOnFirstUseButNotAgainOnceDestroyed) {
  Host* host = Host::Instance();
  Open();
  EXPECT_EQ(Host::Instance(), host);
  EXPECT_EQ(host->Object().Name(), "__Host (Singleton)");

  EXPECT_TRUE(Host::IsAwakened() && Host::IsStarted() && !Host::IsDestroyed());
  host->Object().Destroy();
  Step();
  EXPECT_TRUE(Host::IsDestroyed());
  // After destruction Instance() returns null and makes no replacement, so callers have to expect
  // null from then on.
  EXPECT_EQ(Host::Instance(), nullptr);
  EXPECT_THAT(hooks, ElementsAre("awakened", "started", "destroyed"));
}

}  // namespace
}  // namespace Korrelo::Lumeta
