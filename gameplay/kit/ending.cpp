#include "gameplay/kit/ending.h"

#include "app/palette/palette.h"
#include "app/safe_area/safe_area.h"
#include "app/widgets/baloon.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/build.h"
#include "gameplay/characters/friends.h"
#include "gameplay/ending/game_gui_manager.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/orders.h"

namespace Korrelo::Lumeta {
namespace {

constexpr int kBaloonCount = 12;
constexpr std::array kBaloonSprites{"kit/balloon-red",  "kit/balloon-yellow", "kit/balloon-blue",
                                    "kit/balloon-pink", "kit/balloon-green",  "kit/balloon-purple"};

// They all set off from one point, and fan out as they rise at their own speeds.
Template BaloonTemplate(Sprite sprite, float speed) {
  return {"Balloon", [=](SceneObject& object) {
            object.Add<SpriteRenderer>(sprite, Order::kEnding + 2);
            object.Add<CircleCollider>(0.85f).touchMargin = 0.3f;
            auto& baloon = object.Add<Baloon>();
            baloon.directionDisplacement = 0.75f;
            baloon.minFlySpeed = speed;
            baloon.maxFlySpeed = speed + 0.3f;
            baloon.vfxName = kConfettiEffect;
          }};
}

Template FlyerTemplate(Friend who) {
  return {"Flyer", [who](SceneObject& object) {
            object.Add<Skeleton>(kFlyerRig, Order::kEnding + 1, SkinOf(who));
          }};
}

}  // namespace

FinalPopup& AddFinalPopup(Scene& scene) {
  Canvas& canvas =
      AddCanvas(scene, "FinalPopup", {.order = Order::kEnding, .mode = CanvasMode::Camera});
  auto& popup = canvas.Object().Add<FinalPopup>();
  popup.popupBG = AddPanel(canvas, "FinalPanel", Palette::kInk);
  popup.popupPanel = popup.popupBG->Object();
  popup.popupPanel->SetActive(false);

  popup.baloonsSpawnpoint = scene.AddObject("BalloonsSpawnpoint", {0, -7.5f});
  for (int i = 0; i < kBaloonCount; ++i) {
    const float speed = 1.5f + 0.18f * static_cast<float>(i);
    popup.baloonTemplates.push_back(
        BaloonTemplate(kBaloonSprites[i % kBaloonSprites.size()], speed));
  }

  popup.characterSpawnPoint = scene.AddObject("CharacterSpawnpoint", {0, -11.8f});
  for (const Friend who : kFriends) popup.characterTemplates.push_back(FlyerTemplate(who));
  popup.moveAnimationSpeed = 2.1f;
  return popup;
}

void AddBackButton(Scene& scene) {
  Canvas& canvas = AddCanvas(scene, "GameGUI");
  UiRect& safeArea = AddRect(canvas, "SafeArea");
  safeArea.Object().Add<SafeArea>();
  canvas.Object().Add<GameGUIManager>()._returnBackButton =
      AddButton(safeArea, "BackButton", "ui/back", Place::At(Anchor::kTopLeft, {104, -106}));
}

}  // namespace Korrelo::Lumeta
