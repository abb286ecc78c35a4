// How the area gets its content. New content is shown as it comes, but takes the place of the
// committed copy only once all of its pictures are stored.

#include <set>
#include <utility>

#include "app/storage/app_preferences.h"
#include "app/storage/app_storage.h"
#include "app/ui_components/preloader.h"
#include "app/web/web_content_requester.h"
#include "engine/async/worker.h"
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
  _pictures = PictureCache(images);
  _localImages.clear();
  _webImages.clear();
  for (const auto& image : images) {
    (_pictures.Holds(*image) ? _localImages : _webImages).push_back(image);
  }
  _webImagesCount = static_cast<int>(_webImages.size());
}

Routine ForParentsController::LoadLocalImages() {
  while (!_localImages.empty()) {
    const std::shared_ptr<ImageData> image = _localImages.back();
    if (const Texture texture = co_await _pictures.Load(image)) {
      image->SetTexture(texture);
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
    _webContentRequester->DownloadImage(waiting.back()->ImgPath);
    co_await NextFrame();
  }
}

void ForParentsController::OnTextureDownloaded(const std::string& address, const Texture& texture) {
  for (const auto& image : _webImages) {
    if (address != AppStorage::CdnDomain + "/" + image->ImgPath) continue;
    image->SetTexture(texture);
    Run(StoreImage(image));
  }
}

Task<> ForParentsController::StoreImage(std::shared_ptr<ImageData> image) {
  if (_pictures.HasFile(*image)) {
    _replacements.push_back(image);
  } else if (!co_await _pictures.Save(image)) {
    HidePreloader();
    co_return;
  }
  if (--_webImagesCount == 0) co_await Commit();
}

Task<> ForParentsController::Commit() {
  HidePreloader();
  for (const auto& image : std::exchange(_replacements, {})) {
    if (!co_await _pictures.Save(image)) co_return;
  }
  if (_jsonData.empty()) co_return;
  try {
    co_await OnWorker([json = std::exchange(_jsonData, {})] {
      AppStorage::SaveJSON(kSection, NameOf(AppStorageKey::Data), json);
    });
    AppPreferences::SetString(kSection, AppStorageKey::Meta, _currentMetaMd5Hash);
  } catch (const FileError& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace Korrelo::Lumeta
