/*
 * Adapts texts and positions to the direction of the current language. The two switchers act at
 * creation and on each language change, through NeedChangeTextAlignment. The Arabic workaround
 * follows its own text's localization event instead, and the text changer acts once, at the start.
 */
#include "menu/localization/right_to_left.h"

#include "menu/localization/text_tables.h"

namespace Korrelo::Lumeta {

bool DeviceLayoutExtensions::NeedChangeTextAlignment() { return Localization::IsRightToLeft(); }

void RTLAlignmentSwitcher::OnCreate() {
  if (!_text) _text = Object().Get<Text>();
  UpdateAlignment();
  Localization::Localized().Subscribe(*this, [this] { UpdateAlignment(); });
}

void RTLAlignmentSwitcher::UpdateAlignment() {
  const TextAlignment usual = _alignMiddleByDefault ? TextAlignment::Center : TextAlignment::Left;
  _text->EditStyle().alignment =
      DeviceLayoutExtensions::NeedChangeTextAlignment() ? TextAlignment::Right : usual;
}

void RTLPositionSwitcher::OnCreate() {
  _rectTransform = Object().Require<UiRect>();
  // Saved before the first update, so that updates start from the original x and not from a
  // mirrored one: 40 becomes -40, and 40 again after a switch back.
  _initialX = _rectTransform->AnchoredPosition().x;
  Localization::Localized().Subscribe(*this, [this] { UpdatePosition(); });
  UpdatePosition();
}

void RTLPositionSwitcher::UpdatePosition() {
  _rectTransform->SetAnchoredX(DeviceLayoutExtensions::NeedChangeTextAlignment() ? -_initialX
                                                                                 : _initialX);
}

void ArabicRTLWorkaround::OnCreate() {
  _text = Object().Require<Text>();
  _localize = Object().Require<LocalizedText>();
  Run(UpdateRTL());
  _localize->localized.Subscribe(*this, [this](std::string&) { Run(UpdateRTL()); });
}

Task<> ArabicRTLWorkaround::UpdateRTL() {
  // The flag is set only after the event that starts this.
  co_await EndOfFrame();
  // The flag is never set here, so texts in other languages keep theirs.
  if (LanguageNameContains("arabic")) _text->EditStyle().rightToLeft = false;
}

void ManualTextChanger::EditText() {
  // Every call appends once more, so a second call would double the string.
  if (_richText->Style().rightToLeft) _richText->SetText(_richText->GetText() + _preFixText);
}

}  // namespace Korrelo::Lumeta
