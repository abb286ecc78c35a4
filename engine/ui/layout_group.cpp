/*
 * Sizes and places a group's children, one axis at a time. Gather stores what the children ask for
 * plus the padding; Arrange then works from the group's actual rectangle through Room and hands
 * each child a start and a length through Put, where mirroring happens. Measuring and arranging
 * both walk Members(), so they agree on the children and their order. A grid's height follows from
 * its current width, so x must be arranged before y is gathered.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

namespace Korrelo {
namespace {

// How much of the spare room lies before the children. Layouts count y from the top.
float ShareBefore(Vec2 alignment, Axis axis) {
  // Alignments count y from the bottom, hence the flip: kTopLeft has y = 1 and leaves nothing
  // above.
  return axis == kAxisX ? alignment.x : 1 - alignment.y;
}

}  // namespace

void LayoutGroup::Gather(Axis axis) {
  Extent extent = MeasureChildren(axis);
  extent.min += padding.Along(axis);
  extent.preferred += padding.Along(axis);
  _measured[axis] = extent;
}

void LayoutGroup::AddSettings(Fingerprint& print) const {
  print.Add(padding, childAlignment, mirrored);
  for (const auto& child : Object().Children()) {
    if (child->IsActive()) print.Add(child.get());
  }
}

std::vector<UiRect*> LayoutGroup::Members() const {
  std::vector<UiRect*> members;
  for (const auto& child : Object().Children()) {
    auto* rect = child->IsActive() ? child->Get<UiRect>() : nullptr;
    if (!rect) continue;
    const auto* element = EnabledOn<LayoutElement>(*child);
    if (!element || !element->ignoreLayout) members.push_back(rect);
  }
  return members;
}

float LayoutGroup::Room(Axis axis) const { return GetRect().Size()[axis] - padding.Along(axis); }

// With 20 of left padding, a room of 450 and a length of 250, centring gives 20 + 200 * 0.5 = 120.
// A length beyond the room makes the spare part negative, so centred content sticks out on both
// sides.
float LayoutGroup::AlignedStart(Axis axis, float length) const {
  return (axis == kAxisX ? padding.left : padding.top) +
         (Room(axis) - length) * ShareBefore(childAlignment, axis);
}

void LayoutGroup::Put(UiRect& child, Axis axis, float start, float length) const {
  // The start already holds padding and alignment, so one subtraction mirrors them too: in a width
  // of 500, 100 units starting at 20 move to 380.
  if (mirrored && axis == kAxisX) start = GetRect().Width() - start - length;
  child.FitSpan(axis, start, length);
}

Extent LinearLayout::ExtentOf(UiRect& child, Axis axis) const {
  const float length = child.Size()[axis];
  // An uncontrolled child keeps its present size as both least and preferred length, though its
  // cell may still grow.
  Extent extent = Controls(axis) ? Layout::Measure(child, axis) : Extent{length, length};
  if (axis == kAxisX ? expandChildWidth : expandChildHeight) {
    extent.flexible = std::max(extent.flexible, 1.0f);
  }
  return extent;
}

Extent LinearLayout::MeasureChildren(Axis axis) {
  Extent total;
  // Zero before the first child, so that spacing only goes between them: three of 100 with spacing
  // 10 make 320.
  float gap = 0;
  for (UiRect* child : Members()) {
    const Extent extent = ExtentOf(*child, axis);
    if (RunsAlong(axis)) {
      total = {total.min + gap + extent.min, total.preferred + gap + extent.preferred,
               total.flexible + extent.flexible};
      gap = spacing;
    } else {
      total = {std::max(total.min, extent.min), std::max(total.preferred, extent.preferred),
               std::max(total.flexible, extent.flexible)};
    }
  }
  return total;
}

void LinearLayout::Arrange(Axis axis) {
  RunsAlong(axis) ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

// Every child gets its least length. More room first brings all of them to their preferred
// lengths together, and what is left then goes to the flexible ones.
void LinearLayout::ArrangeAlong(Axis axis) {
  // Two children of 50 to 100 with spacing 10 total 110 to 210. A room of 160 grants half of the
  // wanted 100, so each gets 75. Measured() would not do here, as it includes the padding and Room
  // does not.
  const Extent total = MeasureChildren(axis);
  const float room = Room(axis);
  const float wanted = total.preferred - total.min;
  const float granted = wanted > 0 ? std::clamp((room - total.min) / wanted, 0.0f, 1.0f) : 0;
  const float spare = total.flexible > 0 ? std::max(0.0f, room - total.preferred) : 0;
  const float share = spare > 0 ? spare / total.flexible : 0;

  float start = AlignedStart(axis, total.min + wanted * granted + spare);
  for (UiRect* child : Members()) {
    const Extent extent = ExtentOf(*child, axis);
    const float length = Lerp(extent.min, extent.preferred, granted) + extent.flexible * share;
    PutInCell(*child, axis, start, length);
    start += length + spacing;
  }
}

void LinearLayout::ArrangeAcross(Axis axis) {
  const float room = Room(axis);
  for (UiRect* child : Members()) {
    const Extent extent = ExtentOf(*child, axis);
    // The minimum wins over the room: in a room of 80, a child of 100 to 120 gets 100 and sticks
    // out.
    const float length =
        std::max(extent.min, extent.flexible > 0 ? room : std::min(room, extent.preferred));
    PutInCell(*child, axis, AlignedStart(axis, length), length);
  }
}

void LinearLayout::PutInCell(UiRect& child, Axis axis, float start, float length) const {
  // A child that keeps its own size is aligned inside its cell: 100 centred in 150 moves by 25.
  const float own = Controls(axis) ? length : child.Size()[axis];
  Put(child, axis, start + (length - own) * ShareBefore(childAlignment, axis), own);
}

void LinearLayout::AddSettings(Fingerprint& print) const {
  LayoutGroup::AddSettings(print);
  print.Add(IsVertical(), spacing, controlChildWidth, controlChildHeight, expandChildWidth,
            expandChildHeight);
}

int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  // Cells that were sized to fit exactly must not wrap for a rounding error.
  constexpr float kSlack = 0.01f;
  // The last column needs no spacing after it, so the room is lent one: 320 holds (320 + 10) / 110
  // = 3 cells of 100 with spacing 10. The floor of 1 keeps the divisor positive.
  const float step = std::max(1.0f, cellSize.x + spacing.x);
  return std::max(1, static_cast<int>((Room(kAxisX) + spacing.x + kSlack) / step));
}

int GridLayout::CellsAlong(Axis axis, int children) const {
  const int across = ColumnCount();
  // Rows round up: 7 children in 3 columns take 3 rows.
  return axis == kAxisX ? std::min(across, children) : (children + across - 1) / across;
}

float GridLayout::LengthOf(int cells, Axis axis) const {
  return cells > 0 ? cells * (cellSize[axis] + spacing[axis]) - spacing[axis] : 0;
}

Extent GridLayout::MeasureChildren(Axis axis) {
  const int children = static_cast<int>(Members().size());
  // The height is rigid, while the preferred width without fixed columns is that of all children
  // in one row.
  if (axis == kAxisY) {
    const float height = LengthOf(CellsAlong(axis, children), axis);
    return {height, height};
  }
  // The least is nothing, so that cells sized from the parent's width never hold it open.
  return {.preferred = LengthOf(columns > 0 ? columns : children, axis)};
}

void GridLayout::Arrange(Axis axis) {
  const std::vector<UiRect*> members = Members();
  const int count = static_cast<int>(members.size());
  const int across = ColumnCount();
  const float start = AlignedStart(axis, LengthOf(CellsAlong(axis, count), axis));
  for (int i = 0; i < count; ++i) {
    const int cell = axis == kAxisX ? i % across : i / across;
    Put(*members[i], axis, start + cell * (cellSize[axis] + spacing[axis]), cellSize[axis]);
  }
}

void GridLayout::AddSettings(Fingerprint& print) const {
  LayoutGroup::AddSettings(print);
  print.Add(cellSize, spacing, columns);
}

}  // namespace Korrelo
