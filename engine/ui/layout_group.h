#pragma once

#include <vector>

#include "engine/ui/layout.h"

namespace Korrelo {

// Places the active children of its object, while it is enabled.
class LayoutGroup : public LayoutPart {
 public:
  Padding padding;
  // Where the children lie when they do not fill the group: an Anchor.
  Vec2 childAlignment = Anchor::kTopLeft;
  // Left and right change places, in the order, the padding and the alignment alike.
  bool mirrored = false;

  // The two passes of a rebuild: from the leaves up, then from the root down.
  void Gather(Axis axis);
  virtual void Arrange(Axis axis) = 0;
  // As last gathered.
  Extent Measured(Axis axis) const { return _measured[axis]; }

 protected:
  // Without the padding.
  virtual Extent MeasureChildren(Axis axis) = 0;
  void AddSettings(Fingerprint& print) const override;

  std::vector<UiRect*> Members() const;
  // The length inside the padding.
  float Room(Axis axis) const;
  // From the left or top edge to where something of this length starts.
  float AlignedStart(Axis axis, float length) const;
  // `start` is from the left or top edge, before mirroring.
  void Put(UiRect& child, Axis axis, float start, float length) const;

 private:
  Extent _measured[2];
};

// Children one after the other, from the left or from the top.
class LinearLayout : public LayoutGroup {
 public:
  float spacing = 0;
  // The group sets the children's size from what they ask for; otherwise it only moves them.
  bool controlChildWidth = true;
  bool controlChildHeight = true;
  // Every child takes a share of the spare room, as if it were flexible.
  bool expandChildWidth = false;
  bool expandChildHeight = false;

  virtual bool IsVertical() const = 0;
  void Arrange(Axis axis) override;

 protected:
  Extent MeasureChildren(Axis axis) override;
  void AddSettings(Fingerprint& print) const override;

 private:
  bool RunsAlong(Axis axis) const { return IsVertical() == (axis == kAxisY); }
  bool Controls(Axis axis) const { return axis == kAxisX ? controlChildWidth : controlChildHeight; }
  Extent ExtentOf(UiRect& child, Axis axis) const;
  void PutInCell(UiRect& child, Axis axis, float start, float length) const;
  void ArrangeAlong(Axis axis);
  void ArrangeAcross(Axis axis);
};

class RowLayout : public LinearLayout {
 public:
  bool IsVertical() const override { return false; }
};

class ColumnLayout : public LinearLayout {
 public:
  bool IsVertical() const override { return true; }
};

// Children in cells of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  // 0 for as many as fit.
  int columns = 0;

  void Arrange(Axis axis) override;

 protected:
  Extent MeasureChildren(Axis axis) override;
  void AddSettings(Fingerprint& print) const override;

 private:
  int ColumnCount() const;
  int CellsAlong(Axis axis, int children) const;
  float LengthOf(int cells, Axis axis) const;
};

}  // namespace Korrelo
