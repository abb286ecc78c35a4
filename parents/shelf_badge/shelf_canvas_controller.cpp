/*
 * Waits for the shelf's data and then slides a button with the first ranked app's icon into view.
 * CheckForShelf is the way in: if the shelf is in another language, it has the texts localized and
 * the check started again; otherwise it waits for the data and passes the top app to ShowShelf.
 * The flag _isShowRequested turns away further requests while one is under way, so a path that
 * ends without showing the badge has to clear it. A press reports the bundle id that ShowShelf
 * stored and changes to the shelf scene.
 */
#include "parents/shelf_badge/shelf_canvas_controller.h"

#include <glm/common.hpp>

#include "app/screen/device_info.h"
#include "app/transition/scene_transition.h"
#include "engine/audio/sound_manager.h"
#include "engine/localization/localization.h"
#include "engine/ui/build.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tween.h"
#include "parents/shelf_data/shelf_cache.h"
#include "parents/shelf_data/shelf_data.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kSecondsBeforeShowing = 0.5f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kTransitionSeconds = 1;
constexpr int kLargestIconPixels = 512;

bool HasBadgePicture() { return static_cast<bool>(ShelfData::badgeSprite); }

}  // namespace

void ShelfCanvasController::OnStart() {
  instance = *this;
  isHidden = true;
  Run(CheckForShelf(true));
  clickSound = AudioClip("sounds/click");
}

Task<> ShelfCanvasController::CheckForShelf(bool showWithSound) {
  // A second request is dropped, not queued, and its wish for sound or silence goes with it.
  if (_isShowRequested) co_return;
  _isShowRequested = true;
  Log::Info("[ShelfCanvasController]: CHECK FOR SHELF");

  // The shelf data may come to life after this component, and the next line dereferences it.
  co_await Until([] { return static_cast<bool>(ShelfData::_instance); });
  if (ShelfData::_instance->ShelfLanguageCode() != Localization::CurrentLanguageCode()) {
    Run(UpdateShelfLocalization(true));
    _isShowRequested = false;
    co_return;
  }

  ShelfData::CheckToShowShelf();
  // The ranking below is asked for only after all three waits. While one of them lasts, the
  // request stays open and the guard at the top turns others away.
  co_await Until([] { return ShelfData::canShowShelf; });
  co_await Until([] { return ShelfData::isAllShelfItemsDownloaded; });
  co_await Until(HasBadgePicture);

  const ShelfApps ranked = ShelfData::ShelfRotationLogic();
  if (ranked.empty()) {
    // With no app to show, the flag is released so that a later request can try again. In the
    // other branch it stays set until ShowShelf clears it.
    _isShowRequested = false;
  } else {
    Run(ShowShelf(ranked.front(), showWithSound));
  }
}

Task<> ShelfCanvasController::UpdateShelfLocalization(bool showWithSound) {
  ShelfData::_instance->LocalizeMoreApps();
  co_await Until(HasBadgePicture);
  instance->badge->SetSprite(ShelfData::badgeSprite);
  instance->Run(instance->CheckForShelf(showWithSound));
}

Task<> ShelfCanvasController::ShowShelf(ShelfApp app, bool showWithSound) {
  UiRect& button = *shelfButtonRectTransform;
  _shelfBundleId = app->bundleId;
  button.Object().SetScale(GetShelfButtonScale());
  // Starts one button height below its shown position, outside the holder's mask: a button 380
  // high waits at y = -380 and slides up to 0.
  button.SetAnchoredPosition({0, -button.Height()});

  const Sprite icon = co_await ShelfCache::LoadPicture(app->bundleId + "-icon.png", IconPixels());
  if (!icon) {
    // Without its icon the button stays hidden and no show event is raised, but a later request
    // may try again.
    _isShowRequested = false;
    co_return;
  }
  image->SetSprite(icon);
  badge->SetSprite(ShelfData::badgeSprite);

  co_await Seconds(kSecondsBeforeShowing);
  if (showWithSound) SoundManager::PlaySound(AudioClip("shelf_badge/sounds/badge"));
  _isShowRequested = false;
  OnShelfButtonShow.Raise(app->bundleId);
  ShowShelfIcon();
}

// As large as the badge shows the icon. Before its first layout it has no size: then as large as
// it could ever be.
IVec2 ShelfCanvasController::IconPixels() const {
  const Canvas* canvas = image->Object().GetInParents<Canvas>();
  // Units times the canvas scale, rounded up: the window of 220 units at a scale of 1.5 needs 330
  // pixels.
  const IVec2 pixels(glm::ceil(image->GetRect().Size() * (canvas ? canvas->ScaleFactor() : 1.f)));
  return pixels.x > 0 && pixels.y > 0 ? pixels : IVec2(kLargestIconPixels);
}

float ShelfCanvasController::GetShelfButtonScale() const {
  return DeviceInfo::IsIpad() ? 0.7f : 0.82f;
}

void ShelfCanvasController::ShowShelfIcon() {
  SlideTo(0);
  // Changes as the slide begins, not when it ends, so isHidden tells where the button is heading.
  isHidden = false;
}

void ShelfCanvasController::HideShelf() {
  isHidden = true;
  // The badge picture is stretched over the button, so its height is also the distance that hides
  // the button.
  SlideTo(-badge->GetRect().Height());
}

void ShelfCanvasController::SlideTo(float y) {
  // A slide still running the other way would pull at the same position, so it is ended first. The
  // new one starts from wherever the button is.
  KillTweens(shelfButtonRectTransform->Object());
  Run(UiTween::Move(*shelfButtonRectTransform, {0, y}, kSlideSeconds).Eased(Ease::OutSine));
}

void ShelfCanvasController::OnShelfButtonPressed() {
  OnShelfButtonClick.Raise(_shelfBundleId);
  OnShelfButtonClicked.Raise();
  SoundManager::PlayInterfaceSound(clickSound, SoundManager::GlobalInterfaceVolume());
  OnShelfParentalGateOpened.Raise();
  OnShelfParentalGatePassed.Raise();
  ChangeSceneWithTransition("ShelfScene");
}

void ShelfCanvasController::ChangeSceneWithTransition(std::string sceneName) {
  Run(SceneTransition::_instance().LoadSceneAsyncWithTransition(std::move(sceneName),
                                                                kTransitionSeconds));
}

ShelfCanvasController& AddShelfBadge(SceneObject& parent) {
  // The badge picture is a frame of the button's size, with a window for the icon.
  constexpr Vec2 kSize{300, 380};
  constexpr Vec2 kWindowCenter{0, 50};
  // In a button of 300 x 380 this leaves 40 units at either side. As the centre lies 50 above the
  // button's, 30 units remain above the window and 130 below it.
  constexpr Vec2 kWindowSize{220, 220};

  // Masked, so that the hidden button stays out of sight when its parent moves up the screen.
  SceneObject& holder =
      AddRect(parent, "ShelfBadge", Place::Against(Anchor::kBottomLeft, {20, 0}, kSize)).Object();
  holder.Add<RectMask>();
  // Placed in its hidden position from the start, so nothing shows before ShowShelfIcon runs.
  UiRect& button =
      AddRect(holder, "ShelfBadgeButton", Place::Against(Anchor::kBottom, {0, -kSize.y}, kSize));

  auto& controller = holder.Add<ShelfCanvasController>();
  controller.shelfButtonRectTransform = button;
  controller.image = AddImage(button, "BadgeIcon", {}, Place::Centered(kWindowCenter, kWindowSize));
  controller.badge = AddImage(button, "BadgeFrame", {}, Place::Stretch());
  button.Object().Add<Button>().onClick.Subscribe(
      controller, [&controller] { controller.OnShelfButtonPressed(); });
  return controller;
}

}  // namespace Korrelo::Lumeta
