#pragma once

#include <vector>

#include "parents/pages/page_filler.h"

namespace Korrelo::Lumeta {

// Shows the maker's other apps, as many as the page has blocks for.
class HomeFiller : public PageFiller {
 public:
  // The gallery is the first child's first child.
  std::vector<Ref<SceneObject>> _imageBlocks;
  // One for each of those. Its children: the heading's holder, the paragraph's, a button with a
  // label, and a button with an icon and a label.
  std::vector<Ref<SceneObject>> _textBlocks;
  // Shown while there is no app.
  Ref<SceneObject> _emptyNotice;

  void Init() override;

 private:
  void FillTextBlock(SceneObject& block, const PromoBlockContent& promo);
  void FillGallery(SceneObject& block, const PromoBlockContent& promo);
  void BindLink(SceneObject& button, const std::string& link);

  Sprite _iconPlaceholder;  // What an icon shows while its picture is not there.
};

}  // namespace Korrelo::Lumeta
