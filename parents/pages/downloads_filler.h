#pragma once

#include "parents/pages/page_filler.h"

namespace Korrelo::Lumeta {

// Shows the downloaded items. A tap marks one with a bin, and a second tap removes it.
class DownloadsFiller : public PageFiller {
 public:
  Ref<Text> _heading;
  Ref<Text> _paragraph;
  Ref<SceneObject> _deleteButton;
  // Its first child is the model of an item: an image and a button, whose first child is the bin.
  Ref<SceneObject> _itemContainer;

  void Init() override;
  // Asks first.
  void OnDeleteAll();

 protected:
  void OnStart() override;

 private:
  Image& CopyOfIcon() const;
  void OnClick(Image& item);
  void Remove(SceneObject& item);

  Ref<Image> _icon;
};

}  // namespace Korrelo::Lumeta
