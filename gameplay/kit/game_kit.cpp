/*
 * Builds the objects that the drag and runner kits start from, in one pass and with no state of
 * its own. Touch input hangs on the camera, while sound, effects and the play timer share one
 * services object. The caller gets references to the root, the pop-up and the hand, and adds its
 * own components to them.
 */
#include "gameplay/kit/game_kit.h"

#include "app/input/touch_setup.h"
#include "app/palette/palette.h"
#include "app/seams/game_reports.h"
#include "app/sound/common_audio_controller.h"
#include "app/sound/sfx_controller.h"
#include "engine/input/raycaster.h"
#include "engine/render/camera.h"
#include "gameplay/kit/effects.h"
#include "gameplay/kit/ending.h"
#include "gameplay/props/neutral_raycaster.h"

namespace Korrelo::Lumeta {

GameKit AddGameKit(Scene& scene, const GameOptions& options) {
  SceneObject& camera = scene.AddObject("Camera");
  camera.Add<Camera>(Camera::kDefaultSize, Palette::kMist);
  camera.Add<ColliderRaycaster>();
  // A palm that comes down on the backdrop must not take an item out of the child's hand.
  AddRecentTouchEventSystem(scene, {.onlyOnTargets = true});

  SceneObject& services = scene.AddObject("Services");
  services.Add<SFXController>();
  services.Add<CommonAudioController>();
  services.Add<NeutralRaycaster>();
  AddEffectsRegistry(services);
  TheGameReports().AddPlayTimer(services);

  SceneObject& root = scene.AddObject("Game");
  AddPicture(root, options.backdrop, {0, 0}, Order::kBackdrop).SetMotion(Motion::None);

  SceneObject& hand = scene.AddObject("HintHand");
  // Transparent from the start, so that the hand is not seen before a hint fades it in.
  hand.Add<SpriteRenderer>("kit/hand", Order::kHand).SetAlpha(0);

  AddBackButton(scene);
  FinalPopup& popup = AddFinalPopup(scene);
  // Subscribed here, so that a game on either kit celebrates when its pop-up opens without
  // arranging it itself.
  popup.Opened.Subscribe(popup, Celebrate);
  return {root, popup, hand};
}

}  // namespace Korrelo::Lumeta
