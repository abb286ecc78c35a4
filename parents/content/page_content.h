#pragma once

#include "engine/render/sprite.h"
#include "parents/content/documents.h"

// What each page shows. These outlive the scene, and keep the last content for the whole run.
namespace Korrelo::Lumeta {

class IParentalContent {
 public:
  virtual ~IParentalContent() = default;

  // Takes its own page's share.
  virtual void SetPageContent(const ForParentsData& data) = 0;

  Event<> OnUpdate;
};

class HomeContent : public IParentalContent {
 public:
  void SetPageContent(const ForParentsData& data) override;

  std::string Heading;
  std::string Paragraph;
  std::shared_ptr<ImageData> ImgData = std::make_shared<ImageData>();
};

struct PromoBlockContent {
  void SetContent(const PromoData& promo);
  // A picture that has not come yet is an empty texture.
  std::vector<Texture> GetGalleryContent() const;

  std::string Heading;
  std::string Paragraph;
  std::string ButtonName;
  std::string ButtonClickUrl;
  std::shared_ptr<ImageData> ButtonIconData = std::make_shared<ImageData>();
  ImageList Gallery;
};

class ProductsContent : public IParentalContent {
 public:
  void SetPageContent(const ForParentsData& data) override;

  std::vector<PromoBlockContent> Promos;
};

struct DropDownContent {
  void SetContent(std::string heading, std::string paragraph);

  std::string _name;
  std::string Heading;
  std::string Paragraph;
};

class FaqContent : public IParentalContent {
 public:
  void SetPageContent(const ForParentsData& data) override;

  std::vector<DropDownContent> DropDowns;
};

struct DownloadsIcon {
  std::string Key;
  Sprite Icon;
};

class IDownloads {
 public:
  virtual ~IDownloads() = default;

  virtual void SetPageContent(std::string heading, std::string paragraph,
                              std::vector<DownloadsIcon> icons) = 0;

  // With the key of the item that the user removed.
  Event<const std::string&> OnDelete;
};

// Filled by whoever owns the downloads, never by the server.
class DownloadsContent : public IParentalContent, public IDownloads {
 public:
  void SetPageContent(const ForParentsData&) override {}
  void SetPageContent(std::string heading, std::string paragraph,
                      std::vector<DownloadsIcon> icons) override;
  void RemoveItem(std::string key);

  std::string Heading;
  std::string Paragraph;
  std::vector<DownloadsIcon> DownloadsIcons;
};

// The one of its kind that the pages show.
template <class Content>
const std::shared_ptr<Content>& SharedContent() {
  static const auto content = std::make_shared<Content>();
  return content;
}

}  // namespace Korrelo::Lumeta
