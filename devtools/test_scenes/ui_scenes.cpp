/*
 * Builds two test scenes on the same garden backdrop: a carousel of picture cards, and a row of
 * language buttons under a title. Each builder adds the objects, then wires them through the
 * component that drives the scene. TestScroll gets a template that builds its cards, and
 * LocaleSample gets the clicks.
 */
#include "app/palette/palette.h"
#include "devtools/test_scenes/locale_sample.h"
#include "devtools/test_scenes/scenes.h"
#include "devtools/test_scenes/test_scroll.h"
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/build.h"
#include "engine/ui/text.h"

namespace Korrelo::Lumeta {
namespace {

// As many pictures as TestScroll makes items, so each shows once.
constexpr const char* kCardPictures[] = {"props/apple", "props/duck",   "props/pear", "props/car",
                                         "props/tree",  "props/orange", "props/daisy"};

// Finnish has no picture, and shows the fall back on English.
constexpr const char* kShortCodes[] = {"en", "de", "es", "ja", "fi"};

void AddGarden(Scene& scene) {
  scene.AddObject("Camera").Add<Camera>();
  AddStandardEventSystem(scene);
  scene.AddObject("garden").Add<SpriteRenderer>("garden/garden", /*order=*/-1);
}

void BuildCard(SceneObject& card, const Sprite& picture) {
  Image& face = card.Add<Image>(Sprite(), Palette::kCream).Rounded(56);
  face.GetRect().SetPlacement(Place::Sized(480, 560));
  AddImage(card, picture.Name(), picture, Place::Sized(340, 340)).keepAspect = true;
}

}  // namespace

void BuildScrollTestScene(Scene& scene) {
  AddGarden(scene);
  AddCanvas(scene, "Carousel").Object().Add<TestScroll>().menuItem = {
      "MenuItem", [made = 0u](SceneObject& card) mutable {
        BuildCard(card, kCardPictures[made++ % std::size(kCardPictures)]);
      }};
}

void BuildLocaleSampleScene(Scene& scene) {
  AddGarden(scene);
  Canvas& canvas = AddCanvas(scene, "Canvas");
  auto& sample = canvas.Object().Add<LocaleSample>();
  sample.tempImage = AddImage(canvas, "Title", "localization/English/parental_gate_title",
                              Place::Centered({0, 170}));

  // Five buttons of 200 with four gaps of 36 take 1144 across, so another code needs 236 more.
  RowLayout& row = AddRow(canvas, "Codes", {.spacing = 36, .align = Anchor::kCenter},
                          Place::BottomBar(160, 190));
  for (const char* code : kShortCodes) {
    Button& button =
        AddButton(row, code, Palette::kTealShade, Place::Sized(200, 150), /*cornerRadius=*/44);
    AddText(button, "Label", code, Place::Stretch(), {.size = 72, .bold = true});
    // The code is captured by value because the loop variable is gone by the time of a click; the
    // literal it points to stays.
    button.onClick.Subscribe(sample, [&sample, code] { sample.OnButtonPressed(code); });
  }
}

}  // namespace Korrelo::Lumeta
