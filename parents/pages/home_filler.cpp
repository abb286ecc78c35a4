#include "parents/pages/home_filler.h"

#include "app/ui_components/swipeable_gallery.h"
#include "parents/links/link_opener.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void HomeFiller::Init() {
  Log::Info("HomeFiller Init");
  const auto& promos = ContentAs<ProductsContent>().Promos;
  if (_emptyNotice) _emptyNotice->SetActive(promos.empty());
  _galleryImageCount = 0;
  for (std::size_t i = 0; i < _imageBlocks.size(); ++i) {
    const bool used = i < promos.size();
    _imageBlocks[i]->SetActive(used);
    _textBlocks[i]->SetActive(used);
    if (!used) continue;

    FillTextBlock(*_textBlocks[i], promos[i]);
    for (const auto& image : promos[i].Gallery) {
      ++_galleryImageCount;
      image->OnUpdate.Subscribe(*this, [this](const Texture& texture) { OnGalleryImage(texture); });
    }
  }
}

void HomeFiller::FillTextBlock(SceneObject& block, const PromoBlockContent& promo) {
  block.Child(0).Child(0).Require<Text>().SetText(promo.Heading);
  auto& paragraph = block.Child(1).Child(0).Require<Text>();
  paragraph.SetText(promo.Paragraph);
  AddExistingLinks(paragraph);

  const bool hasIcon = promo.ButtonIconData->IsUsable();
  block.Child(2).SetActive(!hasIcon);
  block.Child(3).SetActive(hasIcon);
  SceneObject& button = block.Child(hasIcon ? 3 : 2);
  button.Child(hasIcon ? 1 : 0).Require<Text>().SetText(promo.ButtonName);
  BindLink(button, promo.ButtonClickUrl);
  if (!hasIcon) return;

  const Ref<Image> icon = button.Child(0).Require<Image>();
  icon->Object().SetName(promo.ButtonIconData->ImgPath);
  promo.ButtonIconData->OnUpdate.Subscribe(*this, [icon](const Texture& texture) {
    Log::Info("HomeFiller button icon OnUpdate{}", texture.Name());
    icon->SetSprite(Sprite(texture, Anchor::kBottomLeft));
  });
}

void HomeFiller::BindLink(SceneObject& button, const std::string& link) {
  auto& opener = button.Require<LinkOpener>();
  opener.ClearLinks();
  opener.AddLink(link);
  auto& onClick = button.Require<Button>().onClick;
  onClick.Unsubscribe(opener);
  onClick.Subscribe(opener, [&opener, link] {
    Log::Info("--------------------------- {}", link);
    opener.OnButtonClick(link);
  });
}

void HomeFiller::OnGalleryImage(const Texture& texture) {
  Log::Info("HomeFiller gallery image OnUpdate{}", texture.Name());
  if (--_galleryImageCount > 0) return;
  const auto& promos = ContentAs<ProductsContent>().Promos;
  for (std::size_t i = 0; i < _imageBlocks.size() && i < promos.size(); ++i) {
    auto& gallery = _imageBlocks[i]->Child(0).Child(0).Require<SwipeableGallery>();
    gallery._hasNavigation = promos[i].Gallery.size() > 1;
    gallery.SetContent(promos[i].GetGalleryContent());
  }
}

}  // namespace Korrelo::Lumeta
