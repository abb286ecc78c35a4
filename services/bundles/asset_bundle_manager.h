#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "services/bundles/asset_bundle.h"
#include "services/bundles/bundle_cache.h"

namespace Korrelo::Lumeta {

// Downloads, caches and opens bundles, one at a time: the active one's files load by their paths,
// as the app's own do. When it starts, it drops the cached bundles that the server has changed.
class AssetBundleManager : public Component {
 public:
  // An entry of the server's checksum list.
  struct Data {
    std::string name;  // "garden.bundle"
    std::string crc;
  };

  using Bundle = std::shared_ptr<AssetBundle>;

  // For the caller to run. A cached bundle needs no network, and reports no progress.
  static Routine DownloadBundle(std::string nameOfAssetBundle,
                                std::function<void(float)> showProgress,
                                std::function<void(Bundle, bool isCached)> onCompleteLoad,
                                std::function<void()> OnLoadFailed);
  // The same for one that is packaged with the app.
  static Routine LoadAssetBundle(std::string nameOfAssetBundle,
                                 std::function<void(Bundle)> onCompleteLoad,
                                 std::function<void()> OnLoadFailed);
  static bool IsBundleDownloaded(std::string_view nameOfAssetBundle);
  // Nothing when the text is anything but a checksum list.
  static std::optional<std::vector<Data>> ReadChecksums(const std::string& text);

  // Downloads go there from now on, unless the folder cannot be made.
  static void AddCacheAtPath(const std::string& path);
  // In the device's cache folder until one is added.
  static BundleCache Cache();

  // The content server's base address, by default the root of the maker's. The first start extends
  // it to the folder of this app, platform and build.
  inline static std::string url;
  // Holds the packaged bundles, in android/ or ios/. By default the app's own bundles folder.
  inline static std::string streamingAssetsPath;
  inline static Bundle activeAssetBundle;

  // What an editor build takes for its own.
  std::string testBuildNumber = "820";
  std::string testPlatform = "ios";

 protected:
  void OnStart() override;

 private:
  static void Activate(Bundle bundle);
  static bool IsActive(const std::string& name);
  static Task<Bundle> OpenCached(std::string name);
  static Task<Bundle> Fetch(std::string name, std::function<void(float)> showProgress);
  static Task<> CompareChecksums();
  static void AdoptChecksums(const std::string& text);

  inline static bool s_isUrlExtended = false;
  inline static std::optional<BundleCache> s_cache;
};

}  // namespace Korrelo::Lumeta
