/*
 * Builds a carousel of numbered items, moves it with a simulated finger and checks the order of
 * the row, the item at the centre and the calls that the carousel's handlers receive. The
 * recording subclass notes calls for a whole item and for the inner part touched in one list, so
 * their relative order can be checked too. Scrolling takes time, so a test lets it settle before
 * it asks what is centred.
 */
#include "app/carousel/menu_scrollview.h"
#include "app/sound/audio_manager.h"
#include "tests/support/ui_test.h"

namespace Korrelo::Lumeta {
namespace {

using testing::ElementsAre;

class RecordingCarousel : public MenuScrollview {
 public:
  std::vector<std::string> heard;

 private:
  void Note(const char* what, SceneObject* object) {
    // A null object is noted as "nothing" instead of being dereferenced.
    heard.push_back(what + (" " + (object ? object->Name() : "nothing")));
  }
  void OnItemClicked(SceneObject* item) override { Note("click", item); }
  void OnItemPressed(SceneObject* item) override { Note("press", item); }
  void OnItemReleased(SceneObject* item) override { Note("release", item); }
  void OnInnerItemClicked(SceneObject* touched) override { Note("click", touched); }
  void OnInnerItemPressed(SceneObject* touched) override { Note("press", touched); }
  void OnInnerItemReleased(SceneObject* touched) override { Note("release", touched); }
};

class Carousel : public UiTest {
 protected:
  using Orientation = MenuScrollview::Orientation;

  // Items of 300 with gaps of 100: four world units from one to the next.
  void Build(int count, Orientation orientation = Orientation::Horizontal) {
    scene->AddObject("sound").Add<AudioManager>();
    std::vector<Ref<SceneObject>> items;
    for (int i = 0; i < count; ++i) {
      // The shared name is temporary: CreateScrollView renames the items 1, 2, 3 and so on, and
      // the tests look them up by number.
      items.emplace_back(AddRect(*canvas, "item", Place::Sized(300, 300)).Object());
      AddPanel(*items.back(), "face", kBlack);
    }
    carousel = scene->AddObject("carousel").Add<RecordingCarousel>();
    carousel->orientation = orientation;
    carousel->CreateScrollView(items, 100);
    carousel->SetTouchEnabled(true);
    Step(10);
  }

  std::string Order() const {
    std::string order;
    for (const auto& item : ObjectNamed("ScrollView_rect").Children()) order += item->Name();
    return order;
  }

  std::string Settled() {
    // The wait lets a scroll finish; the item reported as centred must then really stand at the
    // origin.
    Advance(1200ms);
    const SceneObject& item = *Ref(carousel->GetCurrentObjectInCenter());
    EXPECT_THAT(item.Position(), IsNear(Vec2(0, 0)));
    return item.Name();
  }

  Ref<RecordingCarousel> carousel;
};

TEST_F(Carousel, ARowWrapsAroundItsCentreAndHidesItsFarEnds) {
  Build(11);
  // Read as 7 8 9 10 11 1 2 3 4 5 6: item 1 is in the middle with five on either side, so an
  // offset of 5 finds item 6 and an offset of 6 finds nothing.
  EXPECT_EQ(Order(), "7891011123456");
  EXPECT_EQ(carousel->GetPreviousObjectToCenter()->Name(), "11");
  EXPECT_EQ(carousel->GetObjectRelativeToCenter(5)->Name(), "6");
  EXPECT_EQ(carousel->GetObjectRelativeToCenter(6), nullptr);
  EXPECT_EQ(Seen("11/face").order, 2050);
  EXPECT_EQ(Seen("2/face").order, 1980);
  // Item 5 is four places from the centre and still opaque; item 6, at the end of the row, is
  // transparent.
  EXPECT_EQ(Seen("5/face").alpha, 1);
  EXPECT_EQ(Seen("6/face").alpha, 0);
}

TEST_F(Carousel, ATapClicksTheCentredItemAndFetchesAnyOther) {
  Build(7);
  Press("1");
  // A slip of 3 pixels across and 2 up or down still counts as a tap.
  MoveTo(Pixel{963, 542});
  Release();
  EXPECT_THAT(carousel->heard, ElementsAre("press face", "press 1", "release 1", "release face",
                                           "click 1", "click face"));
  carousel->heard.clear();

  Tap("3");
  EXPECT_EQ(Settled(), "3");
  // Item 7 stays at the left end and 3 is now the fourth of seven, so the row has been rearranged
  // around it.
  EXPECT_EQ(Order(), "7123456");
  EXPECT_THAT(carousel->heard, ElementsAre());
  EXPECT_THAT(SoundsPlayed(), ElementsAre("mm_scroll_short"));

  carousel->SetTouchEnabled(false);
  Tap("4");
  EXPECT_EQ(Settled(), "3");
}

TEST_F(Carousel, ASlowDragSnapsToTheNearestAndAFlingGoesFurther) {
  Build(7);
  Press("1");
  // The finger goes 960 - 560 = 400 pixels, one item of 300 plus one gap of 100. Holding still
  // before the release takes the speed out of it.
  SlideTo(Pixel{560, 540});
  Advance(600ms);
  Release();
  EXPECT_EQ(Settled(), "2");
  EXPECT_THAT(carousel->heard, ElementsAre("press face", "press 1", "release face", "release 1"));

  Press("2");
  // Only 200 pixels, half a step, but fast: the row runs on past item 1 to item 7.
  SlideTo(Pixel{1160, 540}, 0, 100ms);
  Release();
  EXPECT_EQ(Settled(), "7");
}

TEST_F(Carousel, APressThatIsTakenAwayIsNoClick) {
  Build(3);
  Press("1");
  // Losing focus releases the press, and no click follows.
  SetFocus(false);
  Step();
  EXPECT_THAT(carousel->heard, ElementsAre("press face", "press 1", "release 1", "release face"));
}

TEST_F(Carousel, AColumnKeepsItsOrder) {
  Build(4, Orientation::Vertical);
  EXPECT_EQ(carousel->GetPreviousObjectToCenter()->Name(), "4");
  carousel->ScrollToItem(&ObjectNamed("3"), /*animated=*/true, 0);
  Advance(100ms);
  // Item 3 is still below the centre, which shows that the scroll is gradual and not a jump.
  EXPECT_LT(PositionOf("3").y, -1);
  EXPECT_EQ(Settled(), "3");
  // Unlike a row, a column is not rearranged around its centre, though the item before the first
  // is still the last.
  EXPECT_EQ(Order(), "1234");
}

TEST_F(Carousel, AnEmptyOneIgnoresTheFinger) {
  Build(0);
  // With no items the drag of 200 pixels must leave the content where it is.
  Drag(Pixel{900, 500}, Pixel{1100, 500});
  EXPECT_THAT(PositionOf("ScrollView_rect"), IsNear(Vec2(0, 0)));
  EXPECT_EQ(carousel->GetNextObjectToCenter(), nullptr);
}

}  // namespace
}  // namespace Korrelo::Lumeta
