#pragma once

#include "engine/input/raycaster.h"
#include "engine/render/drawable.h"
#include "engine/ui/ui_rect.h"

namespace Korrelo {

enum class CanvasMode {
  // Above the whole world. World positions on it are pixels from the screen's bottom left.
  Overlay,
  // Fills the main camera's view, and is sorted among the sprites. World positions are the world's.
  Camera,
};

// Paints the graphics on and below its object. The outermost canvas keeps its rectangle over the
// whole screen. One inside another hides its part while it is disabled, and may sort by itself.
class Canvas : public Drawable {
 public:
  explicit Canvas(int order = 0, CanvasMode mode = CanvasMode::Overlay);

  // The nearest on or above the object, or null.
  static Canvas* Over(const SceneObject& object) { return object.GetInParents<Canvas>(); }

  // For one inside another: it is drawn at its own order, and outside the other's masks.
  bool overrideSorting = false;

  // The outermost canvas decides these for all inside it.
  CanvasMode Mode() const { return Outermost()._mode; }
  void SetMode(CanvasMode mode);
  // Screen pixels to a canvas unit.
  float ScaleFactor() const;
  // The screen in canvas units.
  Vec2 Size() const;

  UiRect& GetRect() const { return *_rect; }
  const Canvas& Outermost() const;
  bool SortsItself() const { return overrideSorting || &Outermost() == this; }
  // From world positions on it to the screen.
  Affine View() const;

  // Takes up a change of the screen, the camera or the scaler now, ahead of the layout step.
  void FitToScreen();

  bool IsOverlay() const override { return Mode() == CanvasMode::Overlay; }
  Rect Bounds() const override;
  void Paint(Painter& painter) override;
  void Prepare(Painter& painter) override;
  Appearance Describe() const override;

 protected:
  void OnAttach() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<UiRect> _rect;
  CanvasMode _mode;
};

// Beside an outermost canvas, it makes the canvas's units follow the screen's size. Without one a
// unit is a pixel.
class CanvasScaler : public Component {
 public:
  Vec2 referenceSize{1920, 1080};
  // At 0 the canvas is as wide as the reference, at 1 as high; between them, a blend.
  float match = 1;
  // In place of `match`: the canvas is at least the reference size both ways.
  bool showWholeReference = false;

  float ScaleFor(Vec2 screenSize) const;
};

// Beside a canvas, it makes the graphics touchable while it is enabled. An inner canvas without
// one shares the outer one's, unless it sorts by itself.
class CanvasRaycaster : public Raycaster {
 protected:
  void Cast(Vec2 screenPoint, std::vector<Hit>& hits) override;
};

// Holds for every graphic on and below its object.
class CanvasGroup : public Component {
 public:
  explicit CanvasGroup(float alpha = 1, bool blocks = true) : blocksInput(blocks), _alpha(alpha) {}

  // When off, touches pass through them all.
  bool blocksInput;

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }

 private:
  float _alpha;
};

// What lies outside its rectangle is neither drawn nor touched.
class RectMask : public UiComponent {};

}  // namespace Korrelo
