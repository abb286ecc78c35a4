#pragma once

#include "engine/localization/localized_text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace Korrelo::Lumeta {

// What is seen of one page. Its object has a canvas of its own, by which it is hidden.
class PageView : public Component {
 public:
  void ShowPage();
  void HidePage();
  // In from the hide position, and out to it.
  Task<> ShowPageAsync(CancelToken token);
  Task<> HidePageAsync(CancelToken token);
  // Only its x counts.
  void SetHidePosition(Vec2 position) { _hidePosition = position; }
  Korrelo::Canvas& Canvas();

  Ref<UiRect> _movableRectTransform;
  float _tweenDuration = 0.3f;

 private:
  Ref<Korrelo::Canvas> _canvas;
  Vec2 _hidePosition{0, 0};
};

class WelcomePageView : public PageView {
 public:
  Ref<Button> ButtonNext;
  Ref<LocalizedText> HeaderLocalization;  // May be absent.
};

class CommentsPageView : public PageView {
 public:
  Button& ButtonBack() const { return *_buttonBack; }
  Button& ButtonNext() const { return *_buttonNext; }

  Ref<Button> _buttonBack;
  Ref<Button> _buttonNext;
};

}  // namespace Korrelo::Lumeta
