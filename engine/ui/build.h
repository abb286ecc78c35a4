#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"

// Screens are built with these. Each adds a named child and returns its chief component, which
// can be the parent of the next:
//
//   Canvas& canvas = AddCanvas(scene, "Hud");
//   Image& card = AddPanel(canvas, "Card", kWhite, Place::Centered({0, 0}, {600,
//   400})).Rounded(40); AddButton(card, "Close", "ui/close", Place::At(Anchor::kTopRight))
//       .onClick.Subscribe(popup, [&popup] { popup.Hide(); });
namespace Korrelo {

class Scene;

// An object, or any component of it.
struct UiParent {
  UiParent(SceneObject& parent) : object(parent) {}
  UiParent(const Component& parent) : object(parent.Object()) {}

  SceneObject& object;
};

struct CanvasOptions {
  int order = 0;
  CanvasMode mode = CanvasMode::Overlay;
  // As in CanvasScaler: by default the canvas is 1080 units high.
  Vec2 referenceSize{1920, 1080};
  float match = 1;
  bool showWholeReference = false;
};

// A canvas with its scaler and raycaster: on a new object, or on one that is there.
Canvas& AddCanvas(Scene& scene, std::string name, const CanvasOptions& options = {});
Canvas& MakeCanvas(SceneObject& object, const CanvasOptions& options = {});

// Draws nothing: a holder for others.
UiRect& AddRect(UiParent parent, std::string name, const Placement& place = Place::Stretch());

// Placed without a size, an image takes its sprite's; with only a width or only a height, the
// other follows from the sprite's shape.
Image& AddImage(UiParent parent, std::string name, Sprite sprite, const Placement& place = {});
Image& AddPanel(UiParent parent, std::string name, Color color,
                const Placement& place = Place::Stretch());

// A picture that can be touched a little beyond its edges.
Button& AddButton(UiParent parent, std::string name, Sprite sprite, const Placement& place = {});
// A rounded plate, for a label to be added to.
Button& AddButton(UiParent parent, std::string name, Color color, const Placement& place,
                  float cornerRadius);

struct LineOptions {
  float spacing = 0;
  Padding padding;
  Vec2 align = Anchor::kTopLeft;
  bool expandWidth = false;
  bool expandHeight = false;
  // The group's own size follows its children.
  bool fitWidth = false;
  bool fitHeight = false;
};

RowLayout& AddRow(UiParent parent, std::string name, const LineOptions& options = {},
                  const Placement& place = Place::Stretch());
ColumnLayout& AddColumn(UiParent parent, std::string name, const LineOptions& options = {},
                        const Placement& place = Place::Stretch());
// For a group on an object that is there: SetUpLine(card.Object().Add<ColumnLayout>(), {...}).
void SetUpLine(LinearLayout& line, const LineOptions& options);

struct GridOptions {
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  int columns = 0;
  Padding padding;
  Vec2 align = Anchor::kTopLeft;
};

GridLayout& AddGrid(UiParent parent, std::string name, const GridOptions& options,
                    const Placement& place = Place::Stretch());

// The object's layout element, which is added if it has none.
LayoutElement& LayoutOf(UiParent element);

// A masked view whose `content`, named "Content", is a column (or along x, a row) that grows with
// what is added to it.
ScrollView& AddScrollView(UiParent parent, std::string name, Axis axis = kAxisY,
                          LineOptions content = {}, const Placement& place = Place::Stretch());

}  // namespace Korrelo
