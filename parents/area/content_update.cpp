// How the area gets its content. New content is shown as it comes, but takes the place of the
// committed copy only once all of its pictures are stored.

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "app/storage/app_preferences.h"
#include "app/storage/app_storage.h"
#include "app/ui_components/picture_keeper.h"
#include "app/ui_components/preloader.h"
#include "app/web/web_content_requester.h"
#include "engine/async/worker.h"
#include "engine/device/screen.h"
#include "engine/net/net.h"
#include "parents/area/for_parents_controller.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr AppSection kSection = AppSection::Parental;

std::optional<ForParentsData> ReadCommittedCopy() {
  try {
    const auto json = AppStorage::LoadJSON(kSection, NameOf(AppStorageKey::Data));
    if (json) return ReadContent(*json);
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
  }
  return std::nullopt;
}

// The pixels of the shown pictures together, at most, whatever the server names.
constexpr double kPictureBytes = 96 << 20;
// Enough to tell that the bytes are a picture.
constexpr IVec2 kCheckedSize{16, 16};

// At most as many pixels as the place can span in either orientation. The canvas takes 1440 by
// 1080 units, or 1080 by 1440 upright, and fills the screen one way or the other.
IVec2 PixelsFor(Vec2 place) {
  const Vec2 screen = Screen::Size();
  const Vec2 wide{std::max(screen.x, screen.y), std::min(screen.x, screen.y)};
  IVec2 most{};
  for (const auto& [pixels, reference] :
       {std::pair{wide, Vec2(1440, 1080)}, std::pair{Vec2(wide.y, wide.x), Vec2(1080, 1440)}}) {
    const float scale = std::max(pixels.x / reference.x, pixels.y / reference.y);
    const Vec2 span = glm::min(place * scale, pixels);
    most = glm::max(most, IVec2(glm::ceil(span)));
  }
  return most;
}

// Each picture gets the largest of its places. When they would take too much memory together,
// every one is made smaller in the same measure.
void AssignFits(const ForParentsData& data, const PicturePlaces& places) {
  for (const auto& image : data.Images()) image->Fit = {};
  const auto fit = [](const std::shared_ptr<ImageData>& image, IVec2 pixels) {
    image->Fit = glm::max(image->Fit, pixels);
  };
  fit(data.HomeData, PixelsFor(places.home));
  const std::size_t shown = std::min(places.shownPromos, data.ProductsData.size());
  for (std::size_t i = 0; i < shown; ++i) {
    const PromoData& promo = data.ProductsData[i];
    if (!promo.ButtonIconMd5.empty()) fit(promo.ButtonImgData, PixelsFor(places.icon));
    for (const auto& image : promo.Attachments) fit(image, PixelsFor(places.gallery));
  }

  const ImageList images = data.Images();
  double bytes = 0;
  for (const auto& image : images) bytes += 4.0 * image->Fit.x * image->Fit.y;
  if (bytes <= kPictureBytes) return;
  const double scale = std::sqrt(kPictureBytes / bytes);
  Log::Warning("The For Parents pictures are made at {:.0f}% of their places' size", scale * 100);
  for (const auto& image : images) {
    if (image->Fit.x > 0)
      image->Fit = glm::max(IVec2(Vec2(image->Fit) * static_cast<float>(scale)), IVec2(1));
  }
}

// Playing offline is ordinary, and then every request fails.
void LogFailure(std::string_view line) {
  Log::Write(Net::IsOnline() ? Log::Level::Error : Log::Level::Info, line);
}

std::string CommittedFileName() {
  return LastSegment(AppStorage::GetPath(kSection, NameOf(AppStorageKey::Data), ".json"));
}

}  // namespace

void ForParentsController::CheckContentUpdate(const std::string& json) {
  Log::Info("CheckContentUpdate");
  const std::optional<ForParentsMetaData> meta = ReadMetaData(json);
  if (!meta) return LoadExistContent();
  // Metadata that leads to more metadata is not followed: it could lead to itself.
  if (!meta->Md5Hash || std::exchange(_hasMetaData, true)) return SaveUpdatedContent(json);

  AppStorage::CdnDomain = meta->Domain;
  if (*meta->Md5Hash == AppPreferences::GetString(kSection, AppStorageKey::Meta)) {
    _canDownloadImages = true;
    return LoadExistContent();
  }
  _currentMetaMd5Hash = *meta->Md5Hash;
  _webContentRequester->SendRequest(meta->DataPath);
}

void ForParentsController::SaveUpdatedContent(const std::string& json) {
  Log::Info("SaveUpdatedContent");
  std::optional<ForParentsData> data = ReadContent(json);
  if (!data) return LoadExistContent();
  _jsonData = json;
  _canDownloadImages = true;
  ShowContent(std::move(*data));
  if (_webImagesCount == 0) Run(Commit());
}

void ForParentsController::LoadExistContent() {
  Log::Info("LoadExistContent");
  if (std::optional<ForParentsData> data = ReadCommittedCopy()) {
    _jsonData.clear();
    return ShowContent(std::move(*data));
  }
  // So that the next visit fetches the content, instead of taking a lost copy for current.
  if (_canDownloadImages) AppPreferences::SetString(kSection, AppStorageKey::Meta, "");
  HidePreloader();
}

void ForParentsController::HidePreloader() { _preloader->Hide(); }

void ForParentsController::ShowContent(ForParentsData data) {
  _forParentsData = std::move(data);
  SetTextContent();
  ParseImageData();
  Run(LoadLocalImages());
  if (_canDownloadImages) Run(LoadWebImages());
}

void ForParentsController::SetTextContent() {
  Log::Info("===SetTextContent===");
  for (const auto& content : _pagesContent) content->SetPageContent(_forParentsData);
}

void ForParentsController::ParseImageData() {
  const ImageList images = _forParentsData.Images();
  AssignFits(_forParentsData, _picturePlaces);
  _keeper->Clear();
  _replacements.clear();
  _pictures = PictureCache(images);
  _keptFiles = _pictures.FileNames();
  _keptFiles.insert(CommittedFileName());
  if (!_jsonData.empty()) {
    if (const std::optional<ForParentsData> committed = ReadCommittedCopy()) {
      _keptFiles.merge(PictureCache(committed->Images()).FileNames());
    }
  }
  _localImages.clear();
  _webImages.clear();
  for (const auto& image : images) {
    (_pictures.Holds(*image) ? _localImages : _webImages).push_back(image);
  }
  _webImagesCount = static_cast<int>(_webImages.size());
}

// A picture whose place is out of reach, or that no page shows, is only checked to be there.
Routine ForParentsController::LoadLocalImages() {
  while (!_localImages.empty()) {
    const std::shared_ptr<ImageData> image = _localImages.back();
    const bool isWanted = image->IsInReach && image->IsInReach();
    if (image->Fit.x <= 0) {
      // Stored already.
    } else if (const Texture texture =
                   co_await _pictures.Load(image, isWanted ? image->Fit : kCheckedSize)) {
      if (isWanted) image->SetTexture(texture);
      KeepOnDemand(image);
    } else {
      _webImages.push_back(image);
      ++_webImagesCount;
    }
    std::erase(_localImages, image);
  }
  if (_webImagesCount <= 0 || !_canDownloadImages) HidePreloader();
}

Routine ForParentsController::LoadWebImages() {
  co_await Until([this] { return _localImages.empty(); });
  std::set<std::string> requested;
  for (ImageList waiting = _webImages; !waiting.empty(); waiting.pop_back()) {
    if (!requested.insert(waiting.back()->ImgPath).second) continue;
    Run(FetchImage(waiting.back()->ImgPath));
    co_await NextFrame();
  }
}

// The bytes are stored as they came, and the picture is made at the size of its largest place.
Task<> ForParentsController::FetchImage(std::string path) {
  const std::string address = AppStorage::CdnDomain + "/" + path;
  HttpResponse response = co_await Net::Send(HttpRequest::Get(address));
  if (!response.Succeeded()) {
    LogFailure(response.error);
    co_return;
  }
  if (response.body.size() > Texture::kMaxFileBytes) {
    Log::Error("Refused {}: {} bytes is more than any picture needs", address,
               response.body.size());
    co_return;
  }
  ImageList targets;
  IVec2 fit = kCheckedSize;
  for (const auto& image : _webImages) {
    if (image->ImgPath != path) continue;
    targets.push_back(image);
    fit = glm::max(fit, image->Fit);
  }
  const auto bytes = std::make_shared<const std::string>(std::move(response.body));
  const Texture texture = co_await OnWorker([bytes, fit] { return Texture::Decode(*bytes, fit); });
  if (!texture) {
    Log::Error("Not a picture that can be decoded: {}", address);
    co_return;
  }
  Log::Info("GET Texture response: {}", address);
  for (const auto& image : targets) {
    if (image->Fit.x > 0 && image->IsInReach && image->IsInReach()) image->SetTexture(texture);
    Run(StoreImage(image, bytes));
  }
}

// Once its bytes are stored, a picture is held only while its place is within reach.
void ForParentsController::KeepOnDemand(std::shared_ptr<ImageData> image) {
  if (image->Fit.x <= 0) return;
  _keeper->Keep({.isInReach = [image] { return image->IsInReach && image->IsInReach(); },
                 .make = [this, image] { return _pictures.Load(image, image->Fit); },
                 .show = [image](const Texture& texture) { image->SetTexture(texture); }},
                static_cast<bool>(image->Texture));
}

// A picture whose file the committed copy may still need waits beside it until the commit. Either
// way its bytes are on the disk, and not in memory, from then on.
Task<> ForParentsController::StoreImage(std::shared_ptr<ImageData> image,
                                        std::shared_ptr<const std::string> bytes) {
  const bool isReplacing = _pictures.HasFile(*image);
  if (!co_await (isReplacing ? _pictures.SaveAside(image, std::move(bytes))
                             : _pictures.Save(image, std::move(bytes)))) {
    HidePreloader();
    co_return;
  }
  if (isReplacing) {
    _replacements.push_back(image);
  } else {
    PictureCache::KeepWithinBound(_keptFiles);
  }
  KeepOnDemand(image);
  if (--_webImagesCount == 0) co_await Commit();
}

Task<> ForParentsController::Commit() {
  HidePreloader();
  for (const auto& image : std::exchange(_replacements, {})) {
    if (!co_await _pictures.TakeAside(image)) co_return;
  }
  PictureCache::DropAside();
  if (_jsonData.empty()) co_return;
  try {
    co_await OnWorker([json = std::exchange(_jsonData, {})] {
      AppStorage::SaveJSON(kSection, NameOf(AppStorageKey::Data), json);
    });
    AppPreferences::SetString(kSection, AppStorageKey::Meta, _currentMetaMd5Hash);
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
    co_return;
  }
  // The earlier copy's files are no longer needed.
  _keptFiles = _pictures.FileNames();
  _keptFiles.insert(CommittedFileName());
  PictureCache::KeepWithinBound(_keptFiles);
}

void ForParentsController::OnDestroy() {
  for (const auto& image : _forParentsData.Images()) image->Texture = {};
}

}  // namespace Korrelo::Lumeta
