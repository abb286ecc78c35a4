#include "gameplay/kit/ending.h"

#include "app/safe_area/safe_area.h"
#include "app/widgets/baloon.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/rig.h"
#include "engine/ui/build.h"
#include "gameplay/characters/friends.h"
#include "gameplay/ending/game_gui_manager.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/orders.h"

namespace Korrelo::Lumeta {
namespace {

constexpr Color kDusk = Color::Hex(0x3F51C4);
constexpr int kBaloonCount = 14;
constexpr std::array kBaloonSprites{"kit/balloon-red",  "kit/balloon-yellow", "kit/balloon-blue",
                                    "kit/balloon-pink", "kit/balloon-green",  "kit/balloon-purple"};

// The balloons take turns across the screen, so that neighbours differ in colour and speed.
Template BaloonTemplate(int index) {
  return {"BalloonString", [index](SceneObject& string) {
            const float across = static_cast<float>(index * 5 % kBaloonCount) / (kBaloonCount - 1);
            SceneObject& object = string.AddChild("Balloon", {Lerp(-6.5f, 6.5f, across), 0});
            object.Add<SpriteRenderer>(kBaloonSprites[index % kBaloonSprites.size()],
                                       Order::kEnding + 1);
            object.Add<CircleCollider>(0.85f).touchMargin = 0.3f;
            auto& baloon = object.Add<Baloon>();
            baloon.directionDisplacement = 0.15f;
            baloon.minFlySpeed = 1.1f + 0.13f * static_cast<float>(index);
            baloon.maxFlySpeed = baloon.minFlySpeed + 0.2f;
            baloon.vfxName = kConfettiEffect;
          }};
}

// The flyers wear skins that nothing else in a game does. Workers measure their pictures once the
// scene is shown, so that neither the load nor the ending's first frame waits for that.
class FlyersMeasuredAhead : public Component {
 protected:
  void OnLateUpdate() override {
    if (_isDone || Scenes::IsLoading()) return;
    _isDone = true;
    for (const Friend who : kFriends) Rig::MeasureAhead(kFlyerRig, SkinOf(who));
  }

 private:
  bool _isDone = false;
};

Template FlyerTemplate(Friend who) {
  return {"Flyer", [who](SceneObject& object) {
            object.Add<Skeleton>(kFlyerRig, Order::kEnding + 2, SkinOf(who));
          }};
}

}  // namespace

FinalPopup& AddFinalPopup(Scene& scene) {
  Canvas& canvas =
      AddCanvas(scene, "FinalPopup", {.order = Order::kEnding, .mode = CanvasMode::Camera});
  auto& popup = canvas.Object().Add<FinalPopup>();
  popup.popupBG = AddPanel(canvas, "FinalPanel", kDusk);
  popup.popupPanel = popup.popupBG->Object();
  popup.popupPanel->SetActive(false);

  popup.baloonsSpawnpoint = scene.AddObject("BalloonsSpawnpoint", {0, -6.5f});
  for (int i = 0; i < kBaloonCount; ++i) popup.baloonTemplates.push_back(BaloonTemplate(i));

  popup.characterSpawnPoint = scene.AddObject("CharacterSpawnpoint", {0, -11.8f});
  for (const Friend who : kFriends) popup.characterTemplates.push_back(FlyerTemplate(who));
  // Never shown. The flyer's balloons are in sight in its first frame, which must not wait for
  // them.
  SceneObject& standIn = scene.AddObject("EndingPictures");
  standIn.SetActive(false);
  standIn.Add<Skeleton>(kFlyerRig, Order::kEnding);
  popup.characterSpawnPoint->Add<FlyersMeasuredAhead>();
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
