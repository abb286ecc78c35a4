/*
 * Refills a page from its content at each update, and ties the about page's texts and picture to
 * that content. OnCreate only subscribes; the filling itself is left to Init.
 */
#include "parents/pages/page_filler.h"

#include "parents/links/text_link_opener.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void PageFiller::OnCreate() {
  _remoteContent->OnUpdate.Subscribe(*this, [this] { Init(); });
}

void PageFiller::AddExistingLinks(Text& text) {
  for (const TextLink& link : RichText::Parse(text.GetText()).links) {
    // Links with another kind of id are passed over, and a text without web links gets no opener
    // added.
    if (link.id.starts_with("http://") || link.id.starts_with("https://")) {
      text.Object().GetOrAdd<TextLinkOpener>().AddLink(link.id);
    }
  }
}

void AboutUsFiller::Init() {
  Log::Info("AboutUsFiller Init");
  const auto& content = ContentAs<HomeContent>();
  _heading->SetText(content.Heading);
  _paragraph->SetText(content.Paragraph);
  AddExistingLinks(*_paragraph);
  // Taken once, before a downloaded picture can replace it.
  if (!_placeholder) _placeholder = _image->GetSprite();
  // Its height follows its shape, so it stays while its page is shown, wherever that is scrolled.
  content.ImgData->IsInReach = [image = _image] {
    return image && image->Object().IsActiveInTree();
  };
  content.ImgData->OnUpdate.Subscribe(*this, [this](const Texture& texture) {
    Log::Info("AboutUsFiller OnUpdate");
    _image->SetSprite(texture ? Sprite(texture, Anchor::kBottomLeft) : _placeholder);
  });
}

}  // namespace Korrelo::Lumeta
