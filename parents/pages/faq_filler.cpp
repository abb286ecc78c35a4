/*
 * Fills the question slots in place, first from the built-in list for the store or system, then
 * through Init at each content update.
 */
#include "parents/pages/faq_filler.h"

#include "app/environment/context.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void FaqFiller::OnCreate() {
  if (Context::TargetStore() == Store::STORE_AMAZON) {
    Show(*_offlineAmazon);
  } else {
    Show(Context::IsIOS() ? *_offlineIOS : *_offlineAndroid);
  }
  PageFiller::OnCreate();
}

void FaqFiller::Show(const FaqContent& content) {
  Log::Info("FaqFiller Init");
  auto entry = content.DropDowns.begin();
  // Stops before the footer. Headers take no entry: with 2 headers and 3 questions, children 2 to
  // 4 are filled and later slots hidden. Without questions the headers are hidden too.
  for (int i = 0; i < Object().ChildCount() - 1; ++i) {
    SceneObject& slot = Object().Child(i);
    slot.SetActive(entry != content.DropDowns.end());
    if (!slot.IsActive() || i < _firstDropDown->SiblingIndex()) continue;

    slot.Child(0).Child(0).Child(0).Child(0).Require<Text>().SetText(entry->Heading);
    auto& answer = slot.Child(1).Child(0).Require<Text>();
    answer.SetText(entry->Paragraph);
    AddExistingLinks(answer);
    ++entry;
  }
}

void DropDownBehaviour::OnCreate() {
  // Button and answer flip together, so they must be built in step.
  if (!_isOpenOnAwake) ShowHide();
}

void DropDownBehaviour::ShowHide() {
  _button->ChangeState();
  _paragraph->SetActive(!_paragraph->IsActive());
}

}  // namespace Korrelo::Lumeta
