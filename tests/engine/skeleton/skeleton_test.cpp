/*
 * Plays animations on small test rigs and compares bone positions, completions, cues and drawn
 * colours with numbers that follow from those rigs. Skeletons made by Add write what they report
 * into one list, in the order it happens. The skeleton's own Advance moves it alone by an exact
 * time, while the fixture's Advance runs the scene. A pose can be read straight after Play or
 * Stop, with no frame in between.
 */
#include "engine/skeleton/skeleton.h"

#include "engine/render/camera.h"
#include "engine/skeleton/ui_skeleton.h"
#include "engine/ui/build.h"
#include "tests/support/engine_test.h"

namespace Korrelo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kCrane = "tests/rigs/crane";

class SkeletonTest : public EngineTest {
 protected:
  SkeletonTest() { Open().AddObject("Camera").Add<Camera>(); }

  Skeleton& Add(std::string_view rig = kCrane) {
    auto& skeleton = Scenes::Active().AddObject("Crane").Add<Skeleton>(rig);
    skeleton.completed.Subscribe(
        skeleton, [this](const AnimationEntry& entry) { heard.push_back(entry.name + " done"); });
    // Name and text are joined without a space, so a cue "sound" with the text "horn" would be
    // heard as "soundhorn".
    skeleton.cued.Subscribe(skeleton,
                            [this](const Cue& cue) { heard.push_back(cue.name + cue.text); });
    return skeleton;
  }

  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, BonesCarryTheirChildrenAndTracksLayer) {
  Skeleton& crane = Add();
  crane.Object().SetPosition({1, 0});
  EXPECT_THAT(crane.BonePosition("load"), IsNear(Vec2{3, 1.75f}));
  EXPECT_THAT(crane.Bounds().max, IsNear(Vec2{3.25f, 2}, 0.05f));

  crane.Play("drive");
  crane.Play("lift", false, 1);
  Advance(2s);
  // Drive by itself takes the load from x 3 to 4, as the end of this test shows. Lift, on the
  // track above, draws it in by 2 and raises it by 2, which gives {2, 3.75}.
  EXPECT_THAT(crane.BonePosition("load"), IsNear(Vec2{2, 3.75f}));

  crane.Play("park", false, 2);
  // The higher track wins where both move the same thing: park replaces drive's shift, while lift
  // still holds the load up.
  EXPECT_THAT(crane.BonePosition("load"), IsNear(Vec2{0, 3.75f}));
  crane.Stop(2);
  crane.Stop(1);
  // With the upper tracks gone, drive's last pose shows again, though its one second was over long
  // ago.
  EXPECT_THAT(crane.BonePosition("load"), IsNear(Vec2{4, 1.75f}));
}

TEST_F(SkeletonTest, ASlantingStrokeIsBoundedByItsInk) {
  EXPECT_THAT(Sprite::Group(kCrane, "jib").Size(), IsNear(Vec2{1.9f, 0.3f}, 0.1f));
}

TEST_F(SkeletonTest, EveryRoundCompletesAndCuesOnceEvenInOneLongStep) {
  Skeleton& crane = Add();
  crane.Loop("drive");
  crane.Advance(1);
  EXPECT_THAT(heard, ElementsAre("start", "soundhorn", "end", "drive done"));
  heard.clear();
  crane.Advance(1.25f);
  // The step covers the whole second round and a quarter of the third, hence one more "start"
  // after the completion.
  EXPECT_THAT(heard, ElementsAre("start", "soundhorn", "end", "drive done", "start"));

  heard.clear();
  crane.Play("lift");
  Advance(3s);
  EXPECT_THAT(heard, ElementsAre("lift done"));
}

TEST_F(SkeletonTest, AQueuedEntryWaitsForTheRoundOrItsDelay) {
  Skeleton& crane = Add();
  crane.Loop("drive").timeScale = 2;
  // At double speed this is 1.2 seconds into drive, so its second round ends 1 second after the
  // beginning. The next two steps reach 0.9 and 1.1, either side of that end, and the 0.1 left
  // over goes to sway.
  crane.Advance(0.6f);
  crane.Queue("sway", true);
  // The delay counts from the beginning of sway, not from this call: sway stands at 0.1 + 2.3 =
  // 2.4 and is still playing, then passes 2.5.
  crane.Queue("lift", false, 0, 2.5f);
  crane.Advance(0.3f);
  EXPECT_EQ(crane.CurrentName(), "drive");
  crane.Advance(0.2f);
  EXPECT_EQ(crane.CurrentName(), "sway");
  EXPECT_NEAR(crane.Current()->time, 0.1, 1e-4);
  crane.Advance(2.3f);
  EXPECT_EQ(crane.CurrentName(), "sway");
  crane.Advance(0.2f);
  EXPECT_EQ(crane.CurrentName(), "lift");

  // Behind an entry that ended long ago it still plays from its beginning.
  crane.Advance(10);
  crane.Queue("drive");
  crane.Advance(0.25f);
  EXPECT_NEAR(crane.Current()->time, 0.25, 1e-4);

  crane.Queue("park");
  // Play drops what was queued; otherwise park would have had its turn within the five seconds.
  crane.Play("sway");
  crane.Advance(5);
  EXPECT_EQ(crane.CurrentName(), "sway");
}

TEST_F(SkeletonTest, AListenerMayPlayTheNextAnimation) {
  Skeleton& crane = Add();
  crane.completed.Subscribe(crane, [&](const AnimationEntry& entry) {
    // Replaces the current entry from within the report of its own end, so the skeleton must not
    // rely on that entry once its listeners have run.
    crane.Play(entry.name == "lift" ? "sway" : "lift");
  });
  crane.Play("lift");
  Advance(2.3s);
  EXPECT_THAT(heard, ElementsAre("lift done", "sway done", "lift done"));
}

TEST_F(SkeletonTest, AChangeFadesWithoutAJumpOrUnwinding) {
  Skeleton& crane = Add();
  crane.Play("drive");
  crane.Advance(1);
  crane.Play("park");
  crane.Advance(0.25f);
  // Halfway between drive's end at 1 and park's -1.
  EXPECT_NEAR(crane.BonePosition("mast").x, 0, 0.01);
  crane.Play("spin");
  // A change in the middle of a fade starts from the pose on show, not from the full pose of park.
  EXPECT_NEAR(crane.BonePosition("mast").x, 0, 0.01);

  crane.Advance(1);
  crane.Stop(0, 1);
  crane.Advance(0.5f);
  // A turn that ends where it began must fade as no turn at all. Blending the plain angle, say
  // from 360 halfway to 0, would show the load at 180, on the other side of the mast.
  EXPECT_THAT(crane.BonePosition("load"), IsNear(Vec2{2, 1.75f}));
}

TEST_F(SkeletonTest, SmoothKeysRunThroughTheMiddleAndTheSeamWithoutOvershoot) {
  Skeleton& crane = Add();
  const auto xAt = [&](double time) {
    crane.Loop("sway").time = time;
    return crane.BonePosition("mast").x;
  };
  // The mast moves more than 0.07 in 0.02 seconds here. A curve that came to rest at each key
  // would hardly move.
  EXPECT_GT(xAt(0.49) - xAt(0.51), 0.07f);
  EXPECT_GT(xAt(1.01) - xAt(0.99), 0.07f);
  for (int step = 0; step < 100; ++step) EXPECT_LE(std::abs(xAt(step / 100.0)), 1.0001f);
}

TEST_F(SkeletonTest, AnAttachmentStaysAsSetExceptWhileKeyed) {
  Skeleton& crane = Add();
  crane.ClearAttachment("load");
  crane.Play("lift");
  Advance(0.1s);
  EXPECT_EQ(crane.AttachmentOf("load"), "");
  Advance(0.3s);
  EXPECT_EQ(crane.AttachmentOf("load"), "load-green");
  crane.Play("drive");
  // Lift's key only covered the cleared attachment, so the clearing shows again once lift no
  // longer plays.
  EXPECT_EQ(crane.AttachmentOf("load"), "");
}

TEST_F(SkeletonTest, TimeStandsWhileInactive) {
  Skeleton& crane = Add();
  crane.Play("lift");
  crane.Object().SetActive(false);
  Advance(2s);
  EXPECT_THAT(heard, IsEmpty());
  crane.Object().SetActive(true);
  Advance(0.6s);
  EXPECT_THAT(heard, ElementsAre("lift done"));
}

TEST_F(SkeletonTest, AnExtendingRigAddsPartsAndKeepsTheAnimations) {
  Skeleton& crane = Add("tests/rigs/twin-crane");
  EXPECT_THAT(crane.BonePosition("twin"), IsNear(Vec2{2, 1.5f}));
  EXPECT_EQ(AnimationRef("tests/rigs/twin-crane", "crawl").Duration(), 4);

  crane.Play("crawl");
  crane.Play("spread", false, 1);
  crane.Advance(2);
  EXPECT_THAT(crane.BonePosition("twin"), IsNear(Vec2{2.5f, 1.5f}));
  EXPECT_THAT(crane.BonePosition("wing-L"), IsNear(Vec2{-1.5f, 0}));
  EXPECT_THAT(crane.BonePosition("wing-R"), IsNear(Vec2{1.5f, 0}));
}

TEST_F(SkeletonTest, PartsAreDrawnInOrderInTheirSkinAndTint) {
  Skeleton& crane = Add("tests/rigs/twin-crane");
  EXPECT_EQ(ColorAt(Vec2{0, 0.2f}), Color::Hex(0x0000FF));
  EXPECT_EQ(ColorAt(Vec2{2, 1.6f}), Color::Hex(0xFF0000));
  EXPECT_EQ(ColorAt(Vec2{2, 2.3f}), Color::Hex(0xFFFF00));

  crane.SetSkin("yellow");
  // The tint multiplies: yellow by cyan leaves green, and the red part, which this skin does not
  // change, turns black.
  crane.SetColor(Color::Hex(0x00FFFF));
  EXPECT_EQ(ColorAt(Vec2{0, 0.2f}), Color::Hex(0x00FF00));
  EXPECT_EQ(ColorAt(Vec2{2, 1.6f}), kBlack);
  crane.SetAlpha(0);
  EXPECT_EQ(ColorAt(Vec2{0, 0.2f}), kWhite);
}

TEST_F(SkeletonTest, OnACanvasTheRigFitsItsRectangleAndPlays) {
  Canvas& canvas = AddCanvas(Scenes::Active(), "Canvas", {.referenceSize = {1280, 800}});
  auto& crane = AddRect(canvas, "Crane", Place::Centered({0, 0}, {500, 800}))
                    .Object()
                    .Add<UiSkeleton>(kCrane);
  Step();
  const Vec2 start = crane.BonePosition("mast");
  EXPECT_THAT(start - crane.Object().Position(), IsNear(Vec2{-200, -200}, 5));
  crane.Play("drive");
  Advance(1.1s);
  // Drive moves the mast by one unit of the rig, which is 200 units of the canvas once the rig is
  // fitted to the rectangle.
  EXPECT_THAT(crane.BonePosition("mast") - start, IsNear(Vec2{200, 0}, 5));
}

TEST_F(SkeletonTest, AMissingAnimationIsOneFaultAndHoldsNothingUp) {
  Skeleton& crane = Add();
  crane.Play("fly");
  crane.Play("fly");
  crane.Queue("sway", true);
  Step();
  // An unknown animation ends at once but still reports its completion, so the queue moves on. The
  // first Play was replaced before it could report.
  EXPECT_THAT(heard, ElementsAre("fly done"));
  EXPECT_EQ(crane.CurrentName(), "sway");
  ExpectFaults(1);
}

TEST_F(SkeletonTest, ABrokenRigIsOneFaultThatSaysWhy) {
  const std::map<std::string, std::string> reasons{{"absent", "absent.json is missing"},
                                                   {"misspelt", "no part \"boom\""},
                                                   {"circular", "form a circle"},
                                                   {"endless", "extends itself"}};
  for (const auto& [rig, reason] : reasons) {
    heard.clear();
    Skeleton& skeleton = Add("tests/rigs/" + rig);
    skeleton.Loop("idle");
    skeleton.ClearAttachment("load");
    Step(3);
    EXPECT_EQ(TimesLogged(reason), 1) << rig;
    // Even a loop ends once and for good on a broken rig, instead of completing again in each of
    // the three steps.
    EXPECT_THAT(heard, ElementsAre("idle done")) << rig;
  }
  ExpectFaults(4);
}

}  // namespace
}  // namespace Korrelo
