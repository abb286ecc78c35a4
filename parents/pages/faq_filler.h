#pragma once

#include "app/ui_kit/state_button.h"
#include "parents/pages/page_filler.h"

namespace Korrelo::Lumeta {

// Shows the store's built-in questions until the downloaded ones come. The page's children are its
// headers, its question slots, and one footer.
class FaqFiller : public PageFiller {
 public:
  std::shared_ptr<FaqContent> _offlineAmazon;
  std::shared_ptr<FaqContent> _offlineAndroid;
  std::shared_ptr<FaqContent> _offlineIOS;
  // In a slot, the question is four first children down; the answer is the second child's first.
  Ref<SceneObject> _firstDropDown;

  void Init() override { Show(ContentAs<FaqContent>()); }

 protected:
  void OnCreate() override;

 private:
  void Show(const FaqContent& content);
};

// Folds a question's answer in and out. It is built open.
class DropDownBehaviour : public Component {
 public:
  Ref<FlipStateButton> _button;
  Ref<SceneObject> _paragraph;
  bool _isOpenOnAwake = true;

  void ShowHide();

 protected:
  void OnCreate() override;
};

}  // namespace Korrelo::Lumeta
