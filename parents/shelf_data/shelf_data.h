#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/device/prefs.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "parents/shelf_data/shelf_config.h"
#include "parents/shelf_data/shelf_item_info.h"

namespace Korrelo::Lumeta {

struct ContentJson;

// The maker's other apps: fetches their list and pictures, and says which of them the shelf shows
// and in what order. The first one that starts lives for the whole run.
class ShelfData : public Component {
 public:
  // Preference keys; the last two are followed by a bundle id.
  static constexpr const char* SHELF_HASH = "shelf-hash";
  static constexpr const char* keyScorePrefix = "score_";
  static constexpr const char* kInstalledPrefix = "app_";
  static constexpr int APP_NOT_INSTALLED = 0;
  static constexpr int APP_INSTALLED = 1;

  inline static Ref<ShelfData> _instance;
  inline static Event<> OnShelfClosed;

  // After a ranking, the ranked apps; before it, all of them.
  inline static ShelfApps apps;
  // All of them, in the server's order.
  inline static ShelfApps cloneApps;
  // As the last ranking found them, whatever their countries.
  inline static ShelfApps notInstalledApps;
  inline static std::map<std::string, ShelfApp, std::less<>> shelfItemDictionary;
  inline static Sprite badgeSprite;
  inline static std::string badgeName;
  inline static bool canShowShelf = false;
  inline static bool isAllShelfItemsDownloaded = false;
  // An app has been opened since the shelf was last closed.
  inline static bool hasOpenedTheMarket = false;

  // Fetching

  // Fetches everything again, in the current language. A fetch that is under way goes on.
  void LocalizeMoreApps();
  // The language of the last fetch.
  const std::string& ShelfLanguageCode() const { return _shelfLanguageCode; }
  // The address of the metadata. An empty code stands for the current language.
  std::string GetShelfUrl(std::string languageShortCode) const;
  static std::string GetCurrentPlatform();
  // The whole fetch: metadata, content, badge, missing pictures. It retries for as long as it
  // takes.
  Routine DownloadMetaJson(std::string url);

  // True once any run has stored a list.
  static bool HasShelfHash() { return Prefs::Has(SHELF_HASH); }
  // This app's own store address; empty until a list names it.
  std::string GetCurrentAppStoreUrl() const;
  // Null for an app that is not listed.
  static ShelfApp GetBundleIdInfo(std::string_view bundleId);

  static void CheckAppIconsExist();
  static void CheckAppsCanBeOpened();
  static void CheckToShowShelf();

  // Ranking

  // Makes the ranked list `apps`. Priorities start over when an app was installed or removed.
  static ShelfApps ShelfRotationLogic();
  static ShelfApps GetTopNotInstalledApps();
  // Those that may be offered, in the server's order.
  static ShelfApps GetActiveAppsForShelf();
  static ShelfApps FilterAppsByStoreLocale(const ShelfApps& list = apps);
  static ShelfApps SortAppsByScore(const ShelfApps& list);
  static void ResetScores();
  // Every other active app gains `multiplier`, and the target loses what they gain together.
  static void UpdateAppScores(std::string_view targetBundleId, int multiplier);

  static void OnNotInstalledAppHasOpened(std::string_view bundleId);
  // With the app that the shelf showed first; without one, no priority changes.
  static void OnCloseForParents(std::string_view bundleId);

 protected:
  void OnStart() override;

 private:
  // What the metadata said. Each fetch has its own, so that two at once cannot mix theirs.
  struct Source {
    std::string _shelfUrl;  // Of the pictures; ends with a slash.
    std::string _metadataJsonfUrl;
    std::string _targetHash;
  };

  Task<std::string> RequestMetadata(std::string url);
  Task<std::optional<ContentJson>> ReadCachedContent(Source source);
  Task<std::optional<ContentJson>> DownloadMetadataJson(Source source);
  void TakeContent(const ContentJson& content, const std::string& hash);
  Routine DownloadPictures(Source source);
  // `mark` says what the list says of the picture.
  Routine DownloadImageAndSave(Source source, std::string name, std::string mark);
  static std::string RecordMark(const ShelfItemInfo& app);
  static std::string BadgeMark(const Source& source);
  static void ForgetEarlierRefusals();
  static std::set<std::string> KeptFiles(const Source& source);
  static void RestoreScores(const std::string& hash);

  std::optional<ShelfConfig> _shelfConfig;
  std::string _shelfLanguageCode;
  ShelfApps _listOfShelfItems;
};

}  // namespace Korrelo::Lumeta
