#include "parents/content/documents.h"

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/device/files.h"

namespace Korrelo::Lumeta {
namespace {

using Json = nlohmann::json;

// Documents are read, and their texts set, within one frame.
constexpr std::size_t kLongestDocument = 256 * 1024;
constexpr std::size_t kLongestText = 8 * 1024;
constexpr std::size_t kMostPictures = 100;

// These hand back the value they check, so a temporary would leave them a dangling reference.
const Json& AsObject(Json&&) = delete;
const Json& AsArray(Json&&) = delete;

const Json& AsObject(const Json& value) {
  if (!value.is_object()) throw std::runtime_error("an object was expected");
  return value;
}

const Json& AsArray(const Json& value) {
  if (!value.is_array()) throw std::runtime_error("a list was expected");
  return value;
}

// Null counts as absent.
const Json* Member(const Json& object, const char* key) {
  const auto found = AsObject(object).find(key);
  return found == object.end() || found->is_null() ? nullptr : &*found;
}

std::string TextOf(const Json& object, const char* key) {
  const Json* member = Member(object, key);
  std::string text = member ? member->get<std::string>() : "";
  if (text.size() > kLongestText) throw std::runtime_error(fmt::format("\"{}\" is too long", key));
  return text;
}

PromoData ReadPromo(const Json& record) {
  PromoData promo{.Title = TextOf(record, "title"),
                  .Description = TextOf(record, "description"),
                  .ButtonUrl = TextOf(record, "url"),
                  .ButtonTitle = TextOf(record, "button_title"),
                  .ButtonIconPath = TextOf(record, "button_icon"),
                  .ButtonIconMd5 = TextOf(record, "icon_md5")};
  promo.SetButtonImageData(promo.ButtonIconMd5, promo.ButtonIconPath);

  const Json* attachments = Member(record, "attachments");
  if (!attachments) return promo;
  for (const Json& reference : AsArray(*attachments)) {
    auto image = std::make_shared<ImageData>(TextOf(reference, "md5"), TextOf(reference, "path"));
    if (image->IsUsable()) {
      promo.Attachments.push_back(std::move(image));
    } else {
      Log::Warning("A picture of \"{}\" has no md5 or no file name, and is skipped", promo.Title);
    }
  }
  return promo;
}

ForParentsData ContentIn(const Json& document) {
  ForParentsData data;
  const Json& home = document.at("homepage");
  data.HomeData->Md5Hash = TextOf(home, "md5");
  data.HomeData->ImgPath = TextOf(home, "path");
  data.HomeData->Title = TextOf(home, "title");
  data.HomeData->Description = TextOf(home, "description");
  for (const Json& record : AsArray(document.at("cross-promotion"))) {
    data.ProductsData.push_back(ReadPromo(record));
  }
  for (const Json& record : AsArray(document.at("faq"))) {
    data.FaqData.push_back({TextOf(record, "question"), TextOf(record, "answer")});
  }
  if (data.Images().size() > kMostPictures) throw std::runtime_error("it has too many pictures");
  return data;
}

ForParentsMetaData MetaDataIn(const Json& document) {
  if (!Member(document, "md5")) return {};
  return {TextOf(document, "md5"), TextOf(document, "root"), TextOf(document, "data")};
}

template <class Document>
std::optional<Document> Read(std::string_view json, Document (*interpret)(const Json&)) {
  try {
    if (json.size() > kLongestDocument) throw std::runtime_error("it is too large");
    return interpret(Json::parse(json));
  } catch (const std::exception& error) {
    Log::Error("A For Parents document is refused: {:.200}", error.what());
    return std::nullopt;
  }
}

}  // namespace

bool ImageData::IsUsable() const {
  return !Md5Hash.empty() && IsPlainFileName(LastSegment(ImgPath));
}

void ImageData::SetTexture(Korrelo::Texture texture) {
  Texture = std::move(texture);
  if (Texture) {
    Texture.SetName(ImgPath);
    Log::Info("=======set tex============= ------ {} texture.name: {}", Md5Hash, Texture.Name());
  }
  OnUpdate.Raise(Texture);
}

void PromoData::SetButtonImageData(std::string md5, std::string path) {
  ButtonImgData->Md5Hash = std::move(md5);
  ButtonImgData->ImgPath = std::move(path);
}

ImageList ForParentsData::Images() const {
  ImageList images{HomeData};
  for (const PromoData& promo : ProductsData) {
    images.push_back(promo.ButtonImgData);
    images.insert(images.end(), promo.Attachments.begin(), promo.Attachments.end());
  }
  std::erase_if(images, [](const auto& image) { return !image->IsUsable(); });
  return images;
}

std::optional<ForParentsMetaData> ReadMetaData(std::string_view json) {
  return Read(json, MetaDataIn);
}

std::optional<ForParentsData> ReadContent(std::string_view json) { return Read(json, ContentIn); }

}  // namespace Korrelo::Lumeta
