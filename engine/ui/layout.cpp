/*
 * Collects the rectangles whose layout is out of date and lays them out again in the frame's
 * layout step. Step fits the canvases, looks for changed parents and settings, rebuilds what is
 * queued and then reports new sizes, for up to three rounds. A rebuild settles widths before
 * heights, and along each axis gathers requests from the children up, then hands out room from the
 * top down. Layout::Measure merges what group, graphic and element ask for. The queue is static,
 * so all canvases share it.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/core/roster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"

namespace Korrelo {

// Keeps the rectangles that have to be laid out again. When there are none, a frame costs a few
// comparisons for each rectangle.
class LayoutQueue {
 public:
  static void Add(UiRect& rect) {
    // A rebuild changes sizes itself, and those changes must not queue more work. That is tested
    // first, so that a rectangle is not marked stale without being queued; the mark keeps it from
    // being queued twice.
    if (!s_isRebuilding && !std::exchange(rect._layoutIsStale, true)) s_stale.emplace_back(rect);
  }

  static void Rebuild(UiRect& root) {
    s_isRebuilding = true;
    Guarded("A layout", [&] {
      for (const Axis axis : {kAxisX, kAxisY}) {
        Gather(root.Object(), axis);
        Arrange(root.Object(), axis);
      }
    });
    s_isRebuilding = false;
  }

  static void Step() {
    for (Canvas* canvas : Roster<Canvas>::All()) canvas->FitToScreen();
    // Those who hear of a new size may change the layout in turn; the frame should show the end.
    constexpr int kMostRounds = 3;
    // What is still queued after the last round waits for the next Step.
    for (int round = 0; round < kMostRounds; ++round) {
      NoticeChanges();
      if (s_stale.empty()) return;
      RebuildStale();
      ReportSizes();
    }
  }

  inline static int s_laidOut = 0;

 private:
  static void NoticeChanges() {
    for (UiRect* rect : Roster<UiRect>::All()) {
      if (rect->HasNewParent()) rect->FollowParent();
    }
    for (LayoutPart* part : Roster<LayoutPart>::All()) {
      Fingerprint print;
      part->AddSettings(print);
      if (std::exchange(part->_laidOutWith, print) != print) Add(part->GetRect());
    }
  }

  // The outermost rectangle whose layout depends on this one.
  static UiRect& RootOf(UiRect& rect) {
    // For a label in a row in a column this is the column's rectangle, provided that the column's
    // parent has no enabled group.
    const SceneObject* parent = rect.Object().Parent();
    const auto* group = parent ? EnabledOn<LayoutGroup>(*parent) : nullptr;
    return group ? RootOf(group->GetRect()) : rect;
  }

  static void RebuildStale() {
    std::vector<std::pair<int, UiRect*>> roots;
    // The list is emptied before the work starts. Its references may have gone null since they
    // were queued.
    for (const Ref<UiRect>& rect : std::exchange(s_stale, {})) {
      if (!rect) continue;
      rect->_layoutIsStale = false;
      if (!rect->Object().IsActiveInTree()) continue;
      UiRect& root = RootOf(*rect);
      int level = 0;
      for (const SceneObject* above = &root.Object(); above; above = above->Parent()) ++level;
      roots.emplace_back(level, &root);
    }
    // The flag now marks roots still to be done. Gather clears it on the rectangles it visits, so
    // a root that is listed twice, or lies inside one already rebuilt, is skipped.
    for (const auto& [level, root] : roots) root->_layoutIsStale = true;
    // From the top down, since a rebuild settles everything below it.
    std::ranges::sort(roots, {}, &std::pair<int, UiRect*>::first);
    for (const auto& [level, root] : roots) {
      if (root->_layoutIsStale) Rebuild(*root);
    }
  }

  static void ReportSizes() {
    Roster<UiRect>::ForEach([](UiRect& rect) {
      // The new size is stored before listeners hear of it. What they invalidate is taken up by
      // the next round.
      if (std::exchange(rect._reportedSize, rect.Size()) != rect.Size()) rect.resized.Raise();
    });
  }

  static void Gather(const SceneObject& object, Axis axis) {
    auto* rect = object.Get<UiRect>();
    if (rect && rect->HasNewParent()) rect->FollowParent();
    // Children go first, because the group's own request is built from theirs.
    for (const auto& child : object.Children()) {
      if (child->IsActive()) Gather(*child, axis);
    }
    if (!rect) return;
    rect->_layoutIsStale = false;
    if (axis == kAxisX) ++s_laidOut;
    if (auto* group = EnabledOn<LayoutGroup>(object)) group->Gather(axis);
    const auto* fitter = EnabledOn<ContentFitter>(object);
    // This has to follow the group's Gather, since Measure reads the result of it.
    if (fitter && fitter->Fits(axis)) rect->FitLength(axis, Layout::Measure(*rect, axis).preferred);
  }

  static void Arrange(const SceneObject& object, Axis axis) {
    // The parent goes first, so that children have their final length before they divide it among
    // their own.
    if (auto* group = EnabledOn<LayoutGroup>(object)) group->Arrange(axis);
    for (const auto& child : object.Children()) {
      if (child->IsActive()) Arrange(*child, axis);
    }
  }

  inline static std::vector<Ref<UiRect>> s_stale;
  inline static bool s_isRebuilding = false;
};

void Layout::Invalidate(UiRect& rect) { LayoutQueue::Add(rect); }

void Layout::RebuildNow(UiRect& rect) {
  LayoutQueue::Rebuild(rect);
  // The groups above it have yet to hear of its new size.
  Invalidate(rect);
}

Extent Layout::Measure(const UiRect& rect, Axis axis) {
  const SceneObject& object = rect.Object();
  const float given = rect.GivenSize()[axis];
  Extent extent{.preferred = given};
  if (const auto* group = EnabledOn<LayoutGroup>(object)) {
    extent = group->Measured(axis);
    const auto* fitter = EnabledOn<ContentFitter>(object);
    // A group that needs 200 in a rectangle given 300 asks for 300. With a fitter it asks for 200,
    // or the rectangle could grow but not shrink back.
    if (!fitter || !fitter->Fits(axis)) extent.preferred = std::max(extent.preferred, given);
  } else if (const auto* graphic = EnabledOn<Graphic>(object)) {
    extent.preferred = graphic->PreferredLength(axis).value_or(given);
  }
  if (const auto* element = EnabledOn<LayoutElement>(object)) {
    extent = element->Override(extent, axis);
  }
  // Done last, because the element may have raised the minimum above the preferred length.
  extent.preferred = std::max(extent.preferred, extent.min);
  return extent;
}

void Layout::Step() { LayoutQueue::Step(); }

int Layout::RectsLaidOut() { return LayoutQueue::s_laidOut; }

void LayoutPart::OnEnable() {
  Roster<LayoutPart>::Add(*this);
  Layout::Invalidate(GetRect());
}

void LayoutPart::OnDisable() {
  Roster<LayoutPart>::Remove(*this);
  Layout::Invalidate(GetRect());
}

Extent LayoutElement::Override(Extent extent, Axis axis) const {
  const auto choose = [axis](float width, float height, float otherwise) {
    const float own = axis == kAxisX ? width : height;
    // Zero counts as a setting, so an element can ask for no room at all.
    return own < 0 ? otherwise : own;
  };
  return {choose(minWidth, minHeight, extent.min),
          choose(preferredWidth, preferredHeight, extent.preferred),
          choose(flexibleWidth, flexibleHeight, extent.flexible)};
}

void LayoutElement::AddSettings(Fingerprint& print) const {
  // A field left out of this digest could change without the layout step noticing.
  print.Add(minWidth, minHeight, preferredWidth, preferredHeight, flexibleWidth, flexibleHeight,
            ignoreLayout);
}

}  // namespace Korrelo
