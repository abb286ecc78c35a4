#include "parents/content/page_content.h"

#include <algorithm>

#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void HomeContent::SetPageContent(const ForParentsData& data) {
  ImgData = data.HomeData;
  Heading = data.HomeData->Title;
  Paragraph = data.HomeData->Description;
  OnUpdate.Raise();
}

void PromoBlockContent::SetContent(const PromoData& promo) {
  Heading = promo.Title;
  Paragraph = promo.Description;
  ButtonName = promo.ButtonTitle;
  ButtonClickUrl = promo.ButtonUrl;
  Gallery = promo.Attachments;
  ButtonIconData = promo.ButtonImgData;
  ButtonIconData->Md5Hash = promo.ButtonIconMd5;
  ButtonIconData->ImgPath = promo.ButtonIconPath;
}

std::vector<Texture> PromoBlockContent::GetGalleryContent() const {
  std::vector<Texture> textures;
  for (const auto& image : Gallery) textures.push_back(image->Texture);
  return textures;
}

void ProductsContent::SetPageContent(const ForParentsData& data) {
  Log::Info("Promos [{}]  data [{}]", Promos.size(), data.HomeData->Title);
  Log::Info("data.ProductsData [cross-promotion]  data.ProductsData.Count [{}]",
            data.ProductsData.size());
  Promos.resize(data.ProductsData.size());
  for (std::size_t i = 0; i < Promos.size(); ++i) {
    const PromoData& promo = data.ProductsData[i];
    Log::Info("Promos[i] [{}]  data.ProductsData[i] [{}]", Promos[i].Heading, promo.Title);
    Promos[i].SetContent(promo);
    if (Promos[i].Heading.empty()) Log::Error("Promos[{}] has came empty!", i);
  }
  OnUpdate.Raise();
}

void DropDownContent::SetContent(std::string heading, std::string paragraph) {
  Heading = std::move(heading);
  Paragraph = std::move(paragraph);
}

void FaqContent::SetPageContent(const ForParentsData& data) {
  DropDowns.resize(data.FaqData.size());
  for (std::size_t i = 0; i < DropDowns.size(); ++i) {
    DropDowns[i].SetContent(data.FaqData[i].Question, data.FaqData[i].Answer);
    if (DropDowns[i].Heading.empty()) Log::Error("DropDown[{}] has came empty!", i);
  }
  OnUpdate.Raise();
}

void DownloadsContent::SetPageContent(std::string heading, std::string paragraph,
                                      std::vector<DownloadsIcon> icons) {
  Heading = std::move(heading);
  Paragraph = std::move(paragraph);
  DownloadsIcons = std::move(icons);
}

void DownloadsContent::RemoveItem(std::string key) {
  const auto found = std::ranges::find(DownloadsIcons, key, &DownloadsIcon::Key);
  if (found == DownloadsIcons.end()) return;
  DownloadsIcons.erase(found);
  OnDelete.Raise(key);
}

}  // namespace Korrelo::Lumeta
