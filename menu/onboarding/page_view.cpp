/*
 * Shows and hides one page, at once or by sliding it sideways, with the canvas enabled before a
 * slide in and disabled only after a slide out, so that the page is drawn throughout.
 */
#include "menu/onboarding/page_view.h"

#include "engine/ui/ui_tween.h"

namespace Korrelo::Lumeta {

void PageView::ShowPage() {
  _movableRectTransform->SetAnchoredPosition({0, 0});
  Canvas().SetEnabled(true);
}

void PageView::HidePage() {
  _movableRectTransform->SetAnchoredX(_hidePosition.x);
  Canvas().SetEnabled(false);
}

Task<> PageView::ShowPageAsync(CancelToken token) {
  _movableRectTransform->SetAnchoredX(_hidePosition.x);
  Canvas().SetEnabled(true);
  co_await UiTween::Move(*_movableRectTransform, {0, 0}, _tweenDuration).Play(token);
}

Task<> PageView::HidePageAsync(CancelToken token) {
  _movableRectTransform->SetAnchoredPosition({0, 0});
  co_await UiTween::MoveX(*_movableRectTransform, _hidePosition.x, _tweenDuration).Play(token);
  Canvas().SetEnabled(false);
}

Canvas& PageView::Canvas() {
  // Looked up on first use and then kept. The page's object must have its canvas by then.
  if (!_canvas) _canvas = Object().Require<Korrelo::Canvas>();
  return *_canvas;
}

}  // namespace Korrelo::Lumeta
