/*
 * Spreads the promoted apps over the page's fixed blocks, one image block and one text block at
 * the same index for each, and hides the blocks left over. Init runs again at each content update,
 * so it refills blocks that may hold earlier texts and links. Pictures come later through
 * OnUpdate, while IsInReach tells whether one is wanted at the moment.
 */
#include "parents/pages/home_filler.h"

#include "app/ui_components/picture_keeper.h"
#include "app/ui_components/swipeable_gallery.h"
#include "parents/links/link_opener.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void HomeFiller::Init() {
  Log::Info("HomeFiller Init");
  const auto& promos = ContentAs<ProductsContent>().Promos;
  if (_emptyNotice) _emptyNotice->SetActive(promos.empty());
  // Both block lists must be equally long. With 3 blocks and 2 promos the third pair is hidden;
  // with 5 promos the last two are left out.
  for (std::size_t i = 0; i < _imageBlocks.size(); ++i) {
    const bool used = i < promos.size();
    _imageBlocks[i]->SetActive(used);
    _textBlocks[i]->SetActive(used);
    if (!used) continue;

    FillTextBlock(*_textBlocks[i], promos[i]);
    FillGallery(*_imageBlocks[i], promos[i]);
  }
}

// Each picture is shown as it comes, and only while it is near.
void HomeFiller::FillGallery(SceneObject& block, const PromoBlockContent& promo) {
  const Ref<SwipeableGallery> gallery = block.Child(0).Child(0).Require<SwipeableGallery>();
  gallery->_hasNavigation = promo.Gallery.size() > 1;
  gallery->SetContent(promo.GetGalleryContent());
  for (int index = 0; index < static_cast<int>(promo.Gallery.size()); ++index) {
    const std::shared_ptr<ImageData>& image = promo.Gallery[index];
    // The picture's data is shared with the content and may outlive the gallery, so the gallery is
    // tested first.
    image->IsInReach = [gallery, index] { return gallery && gallery->IsNear(index); };
    image->OnUpdate.Subscribe(
        *this, [gallery, index](const Texture& texture) { gallery->SetPicture(index, texture); });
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
  // With an icon the button is child 3 and its label child 1; without one they are child 2 and
  // child 0.
  SceneObject& button = block.Child(hasIcon ? 3 : 2);
  button.Child(hasIcon ? 1 : 0).Require<Text>().SetText(promo.ButtonName);
  BindLink(button, promo.ButtonClickUrl);
  if (!hasIcon) return;

  const Ref<Image> icon = button.Child(0).Require<Image>();
  icon->Object().SetName(promo.ButtonIconData->ImgPath);
  // Taken at the first filling, since by a later one the icon may already show a downloaded
  // picture. One sprite serves every icon.
  if (!_iconPlaceholder) _iconPlaceholder = icon->GetSprite();
  promo.ButtonIconData->IsInReach = [icon] { return icon && IsWithinReach(icon->GetRect()); };
  promo.ButtonIconData->OnUpdate.Subscribe(
      *this, [icon, placeholder = _iconPlaceholder](const Texture& texture) {
        Log::Info("HomeFiller button icon OnUpdate{}", texture.Name());
        icon->SetSprite(texture ? Sprite(texture, Anchor::kBottomLeft) : placeholder);
      });
}

void HomeFiller::BindLink(SceneObject& button, const std::string& link) {
  auto& opener = button.Require<LinkOpener>();
  opener.ClearLinks();
  opener.AddLink(link);
  auto& onClick = button.Require<Button>().onClick;
  // Without this, a refill could leave the earlier handler in place, and a tap would open the old
  // link too.
  onClick.Unsubscribe(opener);
  onClick.Subscribe(opener, [&opener, link] {
    Log::Info("--------------------------- {}", link);
    opener.OnButtonClick(link);
  });
}

}  // namespace Korrelo::Lumeta
