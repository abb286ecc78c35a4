#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "parents/content/page_content.h"

namespace Korrelo::Lumeta {

// Copies a page's content into its texts and pictures whenever that changes, shown or not.
class PageFiller : public Component {
 public:
  std::shared_ptr<IParentalContent> _remoteContent;

  virtual void Init() = 0;

 protected:
  void OnCreate() override;

  template <class Content>
  Content& ContentAs() const {
    return dynamic_cast<Content&>(*_remoteContent);
  }
  // Makes the web links in what the text shows now open when they are tapped.
  static void AddExistingLinks(Text& text);
};

class AboutUsFiller : public PageFiller {
 public:
  Ref<Text> _heading;
  Ref<Text> _paragraph;
  Ref<Image> _image;

  void Init() override;

 private:
  Sprite _placeholder;  // Shown while the picture is not.
};

}  // namespace Korrelo::Lumeta
