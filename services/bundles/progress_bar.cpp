/*
 * Builds a bar that sits at the bottom of its parent and works it through two parts: the
 * CanvasGroup's alpha hides or shows the whole, and the image "progress" holds the amount. A
 * custom template has to provide both.
 */
#include "services/bundles/progress_bar.h"

#include "app/palette/palette.h"
#include "engine/ui/build.h"

namespace Korrelo::Lumeta::ProgressBar {
namespace {

void Build(SceneObject& bar) {
  bar.Add<CanvasGroup>(/*alpha=*/1, /*blocks=*/false);
  bar.Add<UiRect>().SetPlacement(Place::Against(Anchor::kBottom, {0, 40}, {560, 72}));
  // Half of the 72 height rounds the ends fully; the track lies 12 further in, so its radius is 36
  // - 12 = 24.
  AddPanel(bar, "rim", Palette::kCream).Rounded(36);
  const Placement inside = Place::Stretch(Padding::All(12));
  AddPanel(bar, "track", Palette::kCreamShade, inside).Rounded(24);
  AddImage(bar, "progress", "bundles/progress", inside).SetFillAmount(0);
}

}  // namespace

Template StandardTemplate() { return {"ProgressBar", Build}; }

SceneObject& AddHidden(const Template& recipe, SceneObject& parent, float scale) {
  SceneObject& bar = Instantiate(recipe, parent);
  bar.SetScale(scale);
  bar.Require<CanvasGroup>().SetAlpha(0);
  return bar;
}

void Show(SceneObject& bar, float progress) {
  bar.Require<CanvasGroup>().SetAlpha(1);
  FillOf(bar).SetFillAmount(progress);
}

Image& FillOf(const SceneObject& bar) { return Ref(bar.FindChild("progress"))->Require<Image>(); }

}  // namespace Korrelo::Lumeta::ProgressBar
