/*
 * Builds common pieces of UI by adding objects and components and copying options into them. Apart
 * from the canvas functions, which work on an object of their own, new elements start in AddRect,
 * which makes the child and places it; the others then add their component to that object. The
 * functions return the component most callers want to go on with, and its object is reached
 * through that. Composite pieces reuse the simple ones: a button is an image or panel with a
 * Button, and a scroll view is a panel holding a row or column.
 */
#include "engine/ui/build.h"

#include "engine/scene/scene.h"

namespace Korrelo {
namespace {

constexpr float kButtonTouchMargin = 16;

Placement SizedFor(Vec2 nativeSize, Placement place) {
  // Sizes are filled in just for a place whose two anchors coincide. A sprite without area has no
  // proportions to keep, and dividing by its sides below would fail.
  if (place.anchorMin != place.anchorMax || nativeSize.x <= 0 || nativeSize.y <= 0) return place;
  Vec2& size = place.sizeDelta;
  // With no size given the native one is taken; with one side given the other follows in
  // proportion. For a sprite of 200 by 100, a size of (0, 50) becomes (100, 50) and (80, 0)
  // becomes (80, 40).
  if (size == Vec2(0)) size = nativeSize;
  if (size.x == 0) size.x = size.y * nativeSize.x / nativeSize.y;
  if (size.y == 0) size.y = size.x * nativeSize.y / nativeSize.x;
  return place;
}

template <class Line>
Line& AddLine(UiParent parent, std::string name, const LineOptions& options,
              const Placement& place) {
  auto& line = AddRect(parent, std::move(name), place).Object().Add<Line>();
  SetUpLine(line, options);
  return line;
}

}  // namespace

Canvas& AddCanvas(Scene& scene, std::string name, const CanvasOptions& options) {
  return MakeCanvas(scene.AddObject(std::move(name)), options);
}

Canvas& MakeCanvas(SceneObject& object, const CanvasOptions& options) {
  auto& scaler = object.Add<CanvasScaler>();
  scaler.referenceSize = options.referenceSize;
  scaler.match = options.match;
  scaler.showWholeReference = options.showWholeReference;
  auto& canvas = object.Add<Canvas>(options.order, options.mode);
  object.Add<CanvasRaycaster>();
  // Comes last, when the scaler has its settings and the canvas is in place.
  canvas.FitToScreen();
  return canvas;
}

UiRect& AddRect(UiParent parent, std::string name, const Placement& place) {
  auto& rect = parent.object.AddChild(std::move(name)).Add<UiRect>();
  rect.SetPlacement(place);
  return rect;
}

Image& AddImage(UiParent parent, std::string name, Sprite sprite, const Placement& place) {
  // Worked out in a statement of its own, because the next one moves the sprite away.
  const Placement sized = SizedFor(sprite.Size() * kPixelsPerUnit, place);
  return AddRect(parent, std::move(name), sized).Object().Add<Image>(std::move(sprite));
}

Image& AddPanel(UiParent parent, std::string name, Color color, const Placement& place) {
  // An empty sprite has no native size to go by, so the place is used as given: a size of 0 stays
  // 0 here, whereas AddImage would fill it in.
  return AddRect(parent, std::move(name), place).Object().Add<Image>(Sprite(), color);
}

Button& AddButton(UiParent parent, std::string name, Sprite sprite, const Placement& place) {
  Image& image = AddImage(parent, std::move(name), std::move(sprite), place);
  // Set on the image, since that is the graphic being touched. The coloured button below is not
  // given this margin.
  image.touchMargin = kButtonTouchMargin;
  return image.Object().Add<Button>();
}

Button& AddButton(UiParent parent, std::string name, Color color, const Placement& place,
                  float cornerRadius) {
  return AddPanel(parent, std::move(name), color, place)
      .Rounded(cornerRadius)
      .Object()
      .Add<Button>();
}

RowLayout& AddRow(UiParent parent, std::string name, const LineOptions& options,
                  const Placement& place) {
  return AddLine<RowLayout>(parent, std::move(name), options, place);
}

ColumnLayout& AddColumn(UiParent parent, std::string name, const LineOptions& options,
                        const Placement& place) {
  return AddLine<ColumnLayout>(parent, std::move(name), options, place);
}

void SetUpLine(LinearLayout& line, const LineOptions& options) {
  line.spacing = options.spacing;
  line.padding = options.padding;
  line.childAlignment = options.align;
  line.expandChildWidth = options.expandWidth;
  line.expandChildHeight = options.expandHeight;
  // Without a fitter the line keeps the size its placement gives it. One is added as soon as
  // either direction is to follow the content.
  if (options.fitWidth || options.fitHeight) {
    line.Object().Add<ContentFitter>(options.fitWidth, options.fitHeight);
  }
}

GridLayout& AddGrid(UiParent parent, std::string name, const GridOptions& options,
                    const Placement& place) {
  auto& grid = AddRect(parent, std::move(name), place).Object().Add<GridLayout>();
  grid.cellSize = options.cellSize;
  grid.spacing = options.spacing;
  grid.columns = options.columns;
  grid.padding = options.padding;
  grid.childAlignment = options.align;
  return grid;
}

// Can be called again for the same element, to change further settings on the LayoutElement it
// already has.
LayoutElement& LayoutOf(UiParent element) { return element.object.GetOrAdd<LayoutElement>(); }

// The content options are taken by value because the fit flags are overwritten below; whatever the
// caller put there has no effect.
ScrollView& AddScrollView(UiParent parent, std::string name, Axis axis, LineOptions content,
                          const Placement& place) {
  // The clear panel takes the touches that land between the content's graphics.
  SceneObject& object = AddPanel(parent, std::move(name), kClear, place).Object();
  object.Add<RectMask>();
  auto& view = object.Add<ScrollView>();
  // The content fits its children along the scrolling axis and not across it. For kAxisY, vertical
  // and fitHeight become true, horizontal and fitWidth false.
  view.horizontal = content.fitWidth = axis == kAxisX;
  view.vertical = content.fitHeight = axis == kAxisY;
  // The bar starts with a thickness of 0 along the scrolling axis, which the fitter added by
  // SetUpLine is there to replace. The content is a child of the view itself, so it lies inside
  // the masked panel.
  view.content = view.vertical ? AddColumn(view, "Content", content, Place::TopBar(0)).GetRect()
                               : AddRow(view, "Content", content, Place::LeftBar(0)).GetRect();
  return view;
}

}  // namespace Korrelo
