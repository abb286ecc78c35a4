/*
 * Fetches the shelf in one chain of coroutines: the metadata names a hash and the addresses, the
 * content is read from disk or downloaded, then the badge and the missing pictures follow one at a
 * time. A Source passes by value through the chain, while the lists it fills are static and shared
 * with the ranking. The content has to be taken before any picture is fetched, because the
 * downloads, the refusals and the files to keep are all worked out from cloneApps and badgeName.
 */
#include "parents/shelf_data/shelf_data.h"

#include <algorithm>

#include "app/environment/context.h"
#include "app/native/my_native_bindings.h"
#include "app/web/internet_manager.h"
#include "app/web/web_request_extensions.h"
#include "engine/async/worker.h"
#include "engine/device/disk.h"
#include "engine/localization/localization.h"
#include "engine/net/net.h"
#include "engine/scene/resources.h"
#include "parents/shelf_data/shelf_cache.h"
#include "parents/shelf_data/shelf_documents.h"
#include "parents/shelf_data/shelf_extensions.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/device/app_identity.h"

namespace Korrelo::Lumeta {
namespace {

// The loops below set no limit on tries, so without this pause a lost connection would keep them
// spinning.
constexpr float kRetrySeconds = 2;
// A small mark on the menu's button.
constexpr IVec2 kBadgeFit{512, 512};

Task<HttpResponse> Get(std::string url) {
  return Net::Send(
      WebRequestExtensions::WithCertificateHandlerIfNeeded(HttpRequest::Get(std::move(url))));
}

}  // namespace

void ShelfData::OnStart() {
  // The flag is static: once a set has been found complete, a component that starts later returns
  // here, before it loads settings or fetches.
  if (isAllShelfItemsDownloaded) return;
  if (!_instance) {
    _instance = *this;
    Object().KeepAcrossScenes();
  }
  // GetShelfUrl reads the settings and the downloads write into the folder, so both come before
  // the fetch.
  _shelfConfig = Resources<ShelfConfig>::Load(ShelfConfig::kResourcePath);
  Disk().CreateFolder(ShelfCache::Folder());
  LocalizeMoreApps();
}

void ShelfData::LocalizeMoreApps() {
  _shelfLanguageCode = Localization::CurrentLanguageCode();
  // Clearing the sprite makes DownloadPictures fetch and load the badge again even when its file
  // is cached. The flag below is worked out anew when CheckToShowShelf runs.
  badgeSprite = {};
  isAllShelfItemsDownloaded = false;
  Run(DownloadMetaJson(GetShelfUrl("")));
}

std::string ShelfData::GetShelfUrl(std::string languageShortCode) const {
  if (languageShortCode.empty()) {
    languageShortCode = Localization::CurrentLanguageCode();
    Log::Info("languageShortCode: {}", languageShortCode);
  }
  // With the default settings, "zh-CN" on an iPhone gives the server's address followed by
  // "/shelf/v3/ios/metadata.zh-Hans.json".
  return fmt::format("{}{}/{}.{}.json",
                     _shelfConfig ? _shelfConfig->ShelfURL : ShelfConfig::DefaultUrl(),
                     GetCurrentPlatform(), ShelfExtensions::GetMetadataName(),
                     ShelfExtensions::GetLanguage(languageShortCode));
}

std::string ShelfData::GetCurrentPlatform() {
  if (!Context::IsAndroid()) return "ios";
  return Context::TargetStore() == Store::STORE_AMAZON ? "amazon" : "android";
}

Routine ShelfData::DownloadMetaJson(std::string url) {
  std::string text = co_await RequestMetadata(std::move(url));
  const auto meta = co_await OnWorker([text = std::move(text)] { return MetaJson::Parse(text); });
  if (!meta) {
    Log::Warning("Invalid JSON");
    co_return;
  }
  const Source source{meta->root + '/', meta->data, meta->md5};

  std::optional<ContentJson> content;
  // RestoreScores writes this hash once a version has been taken, so a match means that its
  // content may still be on disk. A missing or unreadable file leaves `content` empty, and the
  // download follows.
  if (Prefs::GetString(SHELF_HASH) == source._targetHash) {
    content = co_await ReadCachedContent(source);
  }
  if (!content) content = co_await DownloadMetadataJson(source);
  // The new document could not be parsed: the lists of the last fetch stay as they were.
  if (!content) co_return;

  TakeContent(*content, source._targetHash);
  co_await DownloadPictures(source);
  CheckToShowShelf();
}

// Being offline is ordinary, so failed requests are no warnings.
Task<std::string> ShelfData::RequestMetadata(std::string url) {
  const std::string englishUrl = GetShelfUrl("en");
  while (true) {
    Log::Info("url: {}", url);
    HttpResponse response = co_await Get(url);
    if (response.result == HttpResponse::Result::ConnectionError ||
        !InternetManager::IsInternetWorking()) {
      Log::Info("Error: {}", response.error);
      co_await Seconds(kRetrySeconds);
      Log::Info("Retrying: DownloadMetaJson(string url) from DownloadMetaJson");
    } else if (response.body.empty() || response.body.find("Not Found") != std::string::npos) {
      Log::Info("JSON is empty or error");
      // A missing translation turns to English at once; only when English itself is missing does
      // the pause come before the next request.
      if (url == englishUrl) co_await Seconds(kRetrySeconds);
      Log::Info("Retrying: DownloadMetaJson(string url) from OnRequestCompleted");
      url = englishUrl;
    } else {
      co_return std::move(response.body);
    }
  }
}

Task<std::optional<ContentJson>> ShelfData::ReadCachedContent(Source source) {
  const std::string name = LastSegment(source._metadataJsonfUrl);
  if (!ShelfCache::Has(name)) co_return std::nullopt;

  HttpResponse file =
      co_await Net::Send(HttpRequest::LocalFile(ShelfCache::GetShelfFilePath(name)));
  if (!file.Succeeded()) {
    Log::Warning("{}: Error: {}", name, file.error);
    co_return std::nullopt;
  }
  co_return co_await OnWorker([text = std::move(file.body)] { return ContentJson::Parse(text); });
}

// Only a document that can be read takes the place of the cached one.
Task<std::optional<ContentJson>> ShelfData::DownloadMetadataJson(Source source) {
  const std::string name = LastSegment(source._metadataJsonfUrl);
  const std::string path = ShelfCache::GetShelfFilePath(name);
  Log::Info("GetShelfFilePath(GetFileNameFromUrl(_metadataJsonfUrl)): {}", path);
  while (true) {
    HttpResponse response = co_await Get(source._metadataJsonfUrl);
    std::string error = response.error;
    if (response.Succeeded()) {
      try {
        co_return co_await OnWorker([path, text = std::move(response.body)] {
          // A document that does not parse is returned as nothing, which ends the loop. Another
          // try follows only a failed request or a failed write.
          auto content = ContentJson::Parse(text);
          if (content) Disk().Write(path, text);
          return content;
        });
      } catch (const FileError& failure) {
        // C++ allows no co_await inside a handler, so the reason is carried out to the wait below.
        error = failure.what();
      }
    }
    Log::Info("{}: Error: {}", name, error);
    co_await Seconds(kRetrySeconds);
    Log::Info("Retrying: DownloadMetadataJson() from DownloadMetadataJson");
  }
}

void ShelfData::TakeContent(const ContentJson& content, const std::string& hash) {
  badgeName = content.badge;
  cloneApps.clear();
  shelfItemDictionary.clear();
  for (const ShelfItemInfo& record : content.apps) {
    const auto app = std::make_shared<ShelfItemInfo>(record);
    // The document's score is kept apart here, because RestoreScores overwrites `score` with the
    // working priority.
    app->serverDefinedScore = app->score;
    cloneApps.push_back(app);
    // If an id is listed twice, the lookup finds the later record while the list keeps both.
    shelfItemDictionary[app->bundleId] = app;
  }
  apps = _listOfShelfItems = cloneApps;
  // This record joins no other list, so GetCurrentAppStoreUrl can find it while the ranking and
  // the downloads pass it by.
  if (content.self) _listOfShelfItems.push_back(std::make_shared<ShelfItemInfo>(*content.self));
  RestoreScores(hash);
}

Routine ShelfData::DownloadPictures(Source source) {
  // A copy, since another fetch may replace cloneApps while this one waits; the shared records
  // stay alive in it. An app that lacks one picture gets both again.
  ShelfApps incomplete = cloneApps;
  std::erase_if(incomplete, [](const ShelfApp& app) {
    return ShelfCache::Has(app->icon) && ShelfCache::Has(app->banner);
  });
  Log::Info("appsNotLoadedIcons: {}", incomplete.size());
  ForgetEarlierRefusals();

  const std::string badge = badgeName;
  if (!badge.empty() && (!badgeSprite || !ShelfCache::Has(badge))) {
    co_await DownloadImageAndSave(source, badge, BadgeMark(source));
    badgeSprite = co_await ShelfCache::LoadPicture(badge, kBadgeFit);
  }
  for (const ShelfApp& app : incomplete) {
    co_await DownloadImageAndSave(source, app->banner, RecordMark(*app));
    co_await DownloadImageAndSave(source, app->icon, RecordMark(*app));
  }
}

// Retried for as long as the server cannot be reached or answers with an error. A picture that came
// and cannot be used would come the same again, so it is refused once, and then counts as missing.
Routine ShelfData::DownloadImageAndSave(Source source, std::string name, std::string mark) {
  if (ShelfCache::WasRefused(name, mark)) {
    Log::Info("[ShelfData] Skipped {}: it was refused, and its record is the same", name);
    co_return;
  }
  while (true) {
    HttpResponse response = co_await Get(source._shelfUrl + name);
    // Starting from kNotWritten sends a failed request to the retry at the end, just like a failed
    // write.
    ShelfCache::Stored stored{.outcome = ShelfCache::Stored::Outcome::kNotWritten,
                              .reason = response.error};
    if (response.result == HttpResponse::Result::DataError) {
      stored.outcome = ShelfCache::Stored::Outcome::kUnusable;
    } else if (response.Succeeded()) {
      stored = co_await ShelfCache::StorePicture(name, std::move(response.body), KeptFiles(source));
    }
    if (stored.outcome == ShelfCache::Stored::Outcome::kStored) co_return;
    if (stored.outcome == ShelfCache::Stored::Outcome::kUnusable) {
      Log::Warning("[ShelfData] Refused {}: {}", name, stored.reason);
      ShelfCache::Refuse(name, mark);
      co_return;
    }
    Log::Info("Error while downloading texture: {}", stored.reason);
    co_await Seconds(kRetrySeconds);
    Log::Info("Retrying: DownloadImageAndSave({}) from DownloadImageAndSave", name);
  }
}

// What the list says of an app: when any of it changes, its pictures may have too.
std::string ShelfData::RecordMark(const ShelfItemInfo& app) {
  // The server's score goes in, not `score`: the working priority moves with use, and would make a
  // refused picture look new. Line breaks part the fields, so that "ab" and "c" differ from "a"
  // and "bc".
  std::string text = fmt::format("{}\n{}\n{}\n{}\n{}\n{}\n{}\n{}\n{}", app.bundleId, app.title,
                                 app.description, app.featured_title, app.featured_description,
                                 app.icon, app.banner, app.url, app.serverDefinedScore);
  for (const std::string& country : app.countries) text.append("\n").append(country);
  return fmt::format("{:016x}", StableDigest(text));
}

// The badge has no record of its own: a new version of the list may bring a new one.
std::string ShelfData::BadgeMark(const Source& source) {
  return fmt::format("{:016x}", StableDigest("badge\n" + source._targetHash));
}

void ShelfData::ForgetEarlierRefusals() {
  std::set<std::string> named{badgeName};
  for (const ShelfApp& app : cloneApps) named.insert({app->icon, app->banner});
  ShelfCache::KeepRefusalsOnly(named);
}

// The list, and the pictures of the apps and the badge that it names.
std::set<std::string> ShelfData::KeptFiles(const Source& source) {
  // The content document is kept as well, or a later run could find its hash matching but the file
  // gone.
  std::set<std::string> kept{badgeName, LastSegment(source._metadataJsonfUrl)};
  for (const ShelfApp& app : cloneApps) kept.insert({app->icon, app->banner});
  return kept;
}

std::string ShelfData::GetCurrentAppStoreUrl() const {
  for (const ShelfApp& app : _listOfShelfItems) {
    if (app->bundleId == AppIdentity::kPackageId) return app->url;
  }
  return {};
}

ShelfApp ShelfData::GetBundleIdInfo(std::string_view bundleId) {
  const auto found = shelfItemDictionary.find(bundleId);
  return found == shelfItemDictionary.end() ? nullptr : found->second;
}

void ShelfData::CheckAppIconsExist() {
  // all_of holds for an empty list, so without the first test no apps at all would count as
  // complete.
  isAllShelfItemsDownloaded = !apps.empty() && std::ranges::all_of(apps, [](const ShelfApp& app) {
    return ShelfCache::Has(app->icon);
  });
}

void ShelfData::CheckAppsCanBeOpened() {
  canShowShelf = std::ranges::any_of(apps, [](const ShelfApp& app) {
    return !MyNativeBindings::CanOpenApplication(app->bundleId);
  });
}

void ShelfData::CheckToShowShelf() {
  CheckAppIconsExist();
  CheckAppsCanBeOpened();
}

}  // namespace Korrelo::Lumeta
