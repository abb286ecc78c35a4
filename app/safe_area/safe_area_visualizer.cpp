/*
 * Lays a tinted image over the safe area on a canvas of its own, and fits it again late in every
 * frame, so that it follows turns of the screen.
 */
#include "app/safe_area/safe_area_visualizer.h"

#include "app/safe_area/safe_area_service.h"
#include "engine/device/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/build.h"

namespace Korrelo::Lumeta {
namespace {

// Above the quit pop-up's canvas, whose order is 500.
constexpr int kOrder = 1000;
constexpr Color kTint{1, 0, 1, 0.2f};

}  // namespace

SafeAreaVisualizer& SafeAreaVisualizer::CreateVisualizer() {
  Canvas& canvas = AddCanvas(Scenes::Active(), "SafeAreaVisualizer",
                             {.order = kOrder, .referenceSize = Screen::Size()});
  return AddRect(canvas, "Image").Object().Add<SafeAreaVisualizer>();
}

void SafeAreaVisualizer::OnCreate() {
  // The image hangs under the canvas, so the canvas is what must outlive the scene.
  if (SceneObject* parent = Object().Parent()) parent->KeepAcrossScenes();
  _safeAreaImage = Object().GetOrAdd<Image>();
  _safeAreaImage->SetSprite(Sprite(Texture::Solid({1, 1}, kWhite)));
  _safeAreaImage->SetColor(kTint);
  _safeAreaImage->raycastTarget = false;
  // The safe area is measured from the bottom left too, so its lower corner can serve as the
  // position.
  _safeAreaImage->GetRect().SetPlacement(Place::Against(Anchor::kBottomLeft));
  ApplySafeArea();
}

void SafeAreaVisualizer::ApplySafeArea() {
  // A canvas unit is a pixel only until the screen turns or is resized.
  const Canvas* canvas = Canvas::Over(Object());
  const float pixelsPerUnit = canvas ? canvas->ScaleFactor() : 1;
  const Rect area = SafeAreaServiceSingleton::Service().SafeArea();
  UiRect& rect = _safeAreaImage->GetRect();
  // At a scale factor of 2, an offset of 100 pixels becomes 50 units.
  rect.SetAnchoredPosition(area.min / pixelsPerUnit);
  rect.SetSize(area.Size() / pixelsPerUnit);
}

}  // namespace Korrelo::Lumeta
