#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/texture.h"

// The two documents of the content server.
namespace Korrelo::Lumeta {

// Tells which version of the content is current, and where it is.
struct ForParentsMetaData {
  // Without one, the text that was read is the content itself.
  std::optional<std::string> Md5Hash;
  std::string Domain;    // Of every picture.
  std::string DataPath;  // A whole address.
};

// A picture that the content names. Its pixels come later.
struct ImageData {
  ImageData() = default;
  ImageData(std::string md5, std::string path)
      : Md5Hash(std::move(md5)), ImgPath(std::move(path)) {}

  // It has an md5, and a path that ends in a file name.
  bool IsUsable() const;
  void SetTexture(Korrelo::Texture texture);

  std::string Md5Hash;
  std::string ImgPath;  // Below the metadata's Domain.
  // The most pixels that its largest place on the screen can show. None for a picture that no
  // page shows: it is stored, but not made.
  IVec2 Fit;
  // No texture while it has not come, or while its place is far from the screen.
  Korrelo::Texture Texture;
  Event<const Korrelo::Texture&> OnUpdate;
  // Set by the page that shows it: whether its place is on the screen or about to be.
  std::function<bool()> IsInReach;
};

using ImageList = std::vector<std::shared_ptr<ImageData>>;

struct HomepageData : ImageData {
  std::string Title;
  std::string Description;
};

// One of the maker's other apps.
struct PromoData {
  void SetButtonImageData(std::string md5, std::string path);

  std::string Title;
  std::string Description;
  std::string ButtonUrl;
  std::string ButtonTitle;
  std::string ButtonIconPath;
  std::string ButtonIconMd5;  // Empty for a button without an icon.
  ImageList Attachments;
  std::shared_ptr<ImageData> ButtonImgData = std::make_shared<ImageData>();
};

struct DropDownData {
  std::string Question;
  std::string Answer;
};

struct ForParentsData {
  // The usable ones: the home picture, then each promo's icon and gallery.
  ImageList Images() const;

  std::vector<PromoData> ProductsData;
  std::shared_ptr<HomepageData> HomeData = std::make_shared<HomepageData>();
  std::vector<DropDownData> FaqData;
};

// Both log why, and give nothing, for a text that is not such a document or is too large to show.
std::optional<ForParentsMetaData> ReadMetaData(std::string_view json);
std::optional<ForParentsData> ReadContent(std::string_view json);

}  // namespace Korrelo::Lumeta
