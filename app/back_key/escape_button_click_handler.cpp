/*
 * Polls the back key each frame and raises one event, either for the reserving owners or, without
 * any, for the ordinary subscribers. Subscriptions, timer and instance are static, so they do not
 * depend on which object exists, and subscribing works before there is one.
 */
#include "app/back_key/escape_button_click_handler.h"

#include "engine/core/time.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace Korrelo::Lumeta {

void EscapeButtonClickHandler::Subscribe(const Tracked& owner, std::function<void()> action) {
  OnBackButtonClicked.Subscribe(owner, std::move(action));
}

void EscapeButtonClickHandler::Unsubscribe(const Tracked& owner) {
  OnBackButtonClicked.Unsubscribe(owner);
}

void EscapeButtonClickHandler::Reserve(const Tracked& owner, std::function<void()> action) {
  _reserved.Subscribe(owner, std::move(action));
}

void EscapeButtonClickHandler::OnCreate() {
  if (_instance) {
    SetEnabled(false);
    Object().Destroy();
    return;
  }
  _instance = this;
  Object().KeepAcrossScenes();
}

void EscapeButtonClickHandler::OnUpdate() {
  _frameCounter += Time::Delta();
  // The timer starts at 0, so presses in the first 0.6 s are ignored too. An ignored press does
  // not restart it.
  if (Input::KeyPressed(Key::Back) && EventSystem::Current() && _frameCounter > FrameDelta) {
    (_reserved.HasSubscribers() ? _reserved : OnBackButtonClicked).Raise();
    _frameCounter = 0;
  }
}

void AddBackKey(Scene& scene) { scene.AddObject("[Back Key]").Add<EscapeButtonClickHandler>(); }

}  // namespace Korrelo::Lumeta
