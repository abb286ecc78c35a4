#include "app/ui_components/popup.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kSeconds = 0.3f;

}  // namespace

// On an object that was built inactive, it is the first Show that creates it.
void Popup::OnCreate() {
  if (!_wasShown) Object().SetActive(false);
}

void Popup::Show() {
  _wasShown = true;
  Object().SetActive(true);
  if (!_window) return;
  _scaling.Kill();
  _window->SetScale(0);
  _scaling = Run(Tween::Scale(*_window, 1, kSeconds).Eased(Ease::OutBack));
}

void Popup::Hide() {
  if (!_window) return Object().SetActive(false);
  _scaling.Kill();
  _scaling = Run(Tween::Scale(*_window, 0, kSeconds).Eased(Ease::InBack).OnComplete([this] {
    Object().SetActive(false);
  }));
}

}  // namespace Korrelo::Lumeta
