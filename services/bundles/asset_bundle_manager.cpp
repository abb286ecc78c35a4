/*
 * Gets bundles from the cache, the server or the app's package and keeps one of them active.
 * OnStart completes the server address, chooses the cache and starts a checksum comparison that
 * clears outdated entries, so it has to run before the first download. DownloadBundle tries
 * OpenCached and then Fetch, while LoadAssetBundle reads a packaged file. Each of these opens its
 * archive through TryOpen, which turns a failure into null, and Activate makes the result the one
 * that assets load from.
 */
#include "services/bundles/asset_bundle_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>
#include <unordered_map>

#include "app/environment/context.h"
#include "app/native/my_native_bindings.h"
#include "app/web/internet_manager.h"
#include "app/web/web_request_extensions.h"
#include "engine/async/worker.h"
#include "engine/device/application.h"
#include "engine/device/disk.h"
#include "engine/json/json.h"
#include "engine/net/net.h"
#include "engine/render/rendering.h"
#include "engine/text/unicode.h"
#include "platform/base/assets.h"
#include "platform/base/extra_assets.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

using Data = AssetBundleManager::Data;

constexpr std::string_view kExtension = ".bundle";

std::string FileNameOf(const std::string& bundle) { return bundle + std::string(kExtension); }

// The entry for "garden" is "garden-scene". Storing, reading, looking up and clearing all have to
// use this same form, or a stored bundle would not be found again.
std::string CacheEntryOf(const std::string& bundle) { return bundle + "-scene"; }

std::string PlatformWord() {
  if (Context::IsIOS()) return "ios";
  return Context::TargetStore() == Store::STORE_AMAZON ? "amazon" : "android";
}

HttpRequest RequestFor(const std::string& address) {
  Log::Info("url: {}", address);
  return WebRequestExtensions::WithCertificateHandlerIfNeeded(HttpRequest::Get(address));
}

std::vector<Data> StoredChecksums(const std::string& file) {
  try {
    const std::string text = Disk().Read(file).value_or("");
    return AssetBundleManager::ReadChecksums(text).value_or(std::vector<Data>());
  } catch (const FileError&) {
    // An unreadable file counts as an empty list: AdoptChecksums then clears nothing and writes
    // the server's list in its place.
    return {};
  }
}

// Null, with a line in the log, when `read` gives no bundle. It runs off the frame.
Task<AssetBundleManager::Bundle> TryOpen(std::string name,
                                         std::function<std::optional<std::string>()> read) {
  try {
    std::optional<std::string> archive = co_await OnWorker(std::move(read));
    // A read that finds nothing, such as a bundle not yet in the cache, gives null without a line
    // in the log. Only an exception from reading or opening is logged.
    if (archive) co_return co_await AssetBundle::Open(name, std::move(*archive));
  } catch (const std::exception& error) {
    Log::Warning("The bundle {} cannot be opened: {}", name, error.what());
  }
  co_return nullptr;
}

}  // namespace

void AssetBundleManager::OnStart() {
  // The address is static and outlives the component, so a second start must not add the folders
  // again. Package "app.demo" on Amazon with build 820 adds "app.demo/amazon/820/".
  if (!std::exchange(s_isUrlExtended, true)) {
    const bool isEditor = Context::IsEditor();
    // An address set beforehand has to end in a slash, because the package id is joined straight
    // to it.
    if (url.empty()) url = Net::ServerUrl("/");
    url += Application::PackageId() + "/" + (isEditor ? testPlatform : PlatformWord()) + "/" +
           (isEditor ? testBuildNumber : MyNativeBindings::GetBuildNumber()) + "/";
  }
  Log::Info("URL CDN: {}", url);
  // Comes before the comparison, which clears entries in whichever cache is current.
  AddCacheAtPath(Disk().PersistentFolder());
  Run(CompareChecksums());
}

void AssetBundleManager::AddCacheAtPath(const std::string& path) {
  // Replaces a cache added earlier; the bundles stored there are not moved. When the folder cannot
  // be made, the current cache stays in use.
  if (Disk().CreateFolder(path)) s_cache.emplace(path);
}

BundleCache AssetBundleManager::Cache() {
  return s_cache.value_or(BundleCache(Disk().CacheFolder()));
}

bool AssetBundleManager::IsBundleDownloaded(std::string_view nameOfAssetBundle) {
  return Cache().Holds(CacheEntryOf(Unicode::ToLower(nameOfAssetBundle)));
}

std::optional<std::vector<Data>> AssetBundleManager::ReadChecksums(const std::string& text) {
  const nlohmann::json json = ParseUntrustedJson(text);
  if (!json.is_array()) return std::nullopt;
  std::vector<Data> list;
  for (const nlohmann::json& entry : json) {
    // The braces give an empty optional, not an empty list: one malformed entry refuses the whole
    // text, so a half-read list is never compared.
    if (!entry.contains("name") || !entry["name"].is_string() || !entry.contains("crc")) return {};
    const nlohmann::json& crc = entry["crc"];
    if (!crc.is_string() && !crc.is_number()) return {};
    // A number is turned into text, so a crc of 1234 equals one written as "1234".
    list.push_back({entry["name"], crc.is_string() ? crc.get<std::string>() : crc.dump()});
  }
  return list;
}

Task<> AssetBundleManager::CompareChecksums() {
  const HttpRequest request = RequestFor(url + "checksum.json");
  if (!InternetManager::IsInternetWorking()) {
    Log::Info("Internet not working");
    co_return;
  }
  const HttpResponse response = co_await Net::Send(request);
  // A failed request or an empty body leaves both the stored list and the cached bundles as they
  // were.
  if (!response.Succeeded()) {
    Log::Info("{}: Error: {}", LastSegment(url), response.error);
  } else if (!response.body.empty()) {
    AdoptChecksums(response.body);
  }
}

void AssetBundleManager::AdoptChecksums(const std::string& text) {
  const std::optional<std::vector<Data>> fresh = ReadChecksums(text);
  if (!fresh) {
    Log::Warning("The server's checksum.json is not a checksum list");
    return;
  }
  Log::Info("{}", text);

  // The first entry of each name, as a search from the front would find it.
  std::unordered_map<std::string_view, std::string_view> freshCrcs;
  // The map holds views into the strings of the fresh list, which must stay alive and unchanged
  // for as long as the map is used.
  for (const Data& entry : *fresh) freshCrcs.try_emplace(entry.name, entry.crc);

  const std::string file = Disk().PersistentFolder() + "/checksum.json";
  for (const auto& [name, crc] : StoredChecksums(file)) {
    const auto now = freshCrcs.find(name);
    // The size test protects the subtraction below: "bundle" has 6 characters and the extension 7,
    // so the unsigned result would wrap.
    const bool isBundle = name.find("bundle") != name.npos && name.size() >= kExtension.size();
    // Only a name in both lists with a different crc is cleared. One that the server no longer
    // lists keeps its cached bundle.
    if (now == freshCrcs.end() || now->second == crc || !isBundle) continue;
    // "garden.bundle" has 13 characters; without the last 7 it is "garden", whose entry is
    // "garden-scene".
    const std::string bundle = name.substr(0, name.size() - kExtension.size());
    Log::Info("deleting bundle: {}", bundle);
    Cache().Clear(CacheEntryOf(bundle));
  }
  // Last, so that a run that is cut short finds the changes again.
  Disk().TryWrite(file, text);
}

Routine AssetBundleManager::DownloadBundle(std::string nameOfAssetBundle,
                                           std::function<void(float)> showProgress,
                                           std::function<void(Bundle, bool)> onCompleteLoad,
                                           std::function<void()> OnLoadFailed) {
  // The active bundle is handed over again at once, and counts as cached.
  if (IsActive(nameOfAssetBundle)) {
    onCompleteLoad(activeAssetBundle, true);
    co_return;
  }
  // The old bundle is let go before the new one is opened, so after a failure no bundle is active.
  Activate(nullptr);

  Bundle bundle = co_await OpenCached(nameOfAssetBundle);
  const bool isCached = bundle != nullptr;
  if (!isCached) bundle = co_await Fetch(nameOfAssetBundle, showProgress);
  if (!bundle) {
    OnLoadFailed();
    co_return;
  }
  Activate(bundle);
  onCompleteLoad(bundle, isCached);
}

Task<AssetBundleManager::Bundle> AssetBundleManager::OpenCached(std::string name) {
  // The cache and the entry are captured by value because the read runs on a worker, where the
  // static cache could be replaced meanwhile.
  return TryOpen(name, [cache = Cache(), entry = CacheEntryOf(name)] { return cache.Read(entry); });
}

Task<AssetBundleManager::Bundle> AssetBundleManager::Fetch(
    std::string name, std::function<void(float)> showProgress) {
  // The name becomes part of the address and of the cache entry, so one that is not a plain file
  // name ends here, before any request, and the caller gets OnLoadFailed.
  if (!IsPlainFileName(name)) co_return nullptr;

  CancelSource offline;
  const auto onProgress = [&](float progress) {
    // Losing the connection cancels the request from within its own progress call, instead of
    // leaving it to wait.
    if (!InternetManager::IsInternetWorking()) return offline.Cancel();
    Log::Info("Progres: {}", progress);
    showProgress(progress);
  };
  HttpResponse response;
  try {
    // A cancelled request throws and leaves the response as it was made. The check below relies on
    // such a response not counting as succeeded.
    response = co_await Net::Send(RequestFor(url + FileNameOf(name)), offline.Token(), onProgress);
  } catch (const Cancelled&) {
  }
  if (!response.Succeeded()) co_return nullptr;

  // Only what has opened is kept.
  const auto archive = std::make_shared<const std::string>(std::move(response.body));
  // The lambda returns a copy because opening consumes the archive, and the shared string is still
  // needed whole for the cache.
  const Bundle bundle = co_await TryOpen(name, [archive] { return *archive; });
  if (bundle) {
    co_await OnWorker(
        [cache = Cache(), entry = CacheEntryOf(name), archive] { cache.Store(entry, *archive); });
  }
  co_return bundle;
}

Routine AssetBundleManager::LoadAssetBundle(std::string nameOfAssetBundle,
                                            std::function<void(Bundle)> onCompleteLoad,
                                            std::function<void()> OnLoadFailed) {
  const std::string name = Unicode::ToLower(nameOfAssetBundle);
  if (!IsActive(name)) {
    Activate(nullptr);
    // "Garden" on Android reads android/garden.bundle below the bundles folder. Only iOS is told
    // apart here, so an Amazon build reads the android folder too.
    const std::string file =
        (streamingAssetsPath.empty() ? Assets::FullPath("bundles") : streamingAssetsPath) +
        (Context::IsIOS() ? "/ios/" : "/android/") + FileNameOf(name);
    // A name that is refused leaves no bundle active, so it ends in OnLoadFailed like a file that
    // does not open.
    if (IsPlainFileName(name))
      Activate(co_await TryOpen(name, [file] { return Disk().Read(file); }));
  }
  if (activeAssetBundle) {
    onCompleteLoad(activeAssetBundle);
  } else {
    OnLoadFailed();
    Log::Info("Failed to load AssetBundle!{}", name);
  }
}

bool AssetBundleManager::IsActive(const std::string& name) {
  return activeAssetBundle && activeAssetBundle->Name() == name;
}

void AssetBundleManager::Activate(Bundle bundle) {
  // Assets are pointed away from the old folder first, because releasing the old bundle below can
  // delete that folder.
  Assets::SetExtraFolder(bundle ? bundle->Folder() : "");
  // The old bundle is released as soon as the condition has been evaluated, so this manager no
  // longer holds it when ReleaseUnused runs. With no earlier bundle there is nothing to free.
  if (std::exchange(activeAssetBundle, std::move(bundle))) Rendering::ReleaseUnused();
}

}  // namespace Korrelo::Lumeta
