// The half of ShelfData that decides which apps are shown, and in what order.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <tuple>

#include "app/environment/context.h"
#include "app/native/my_native_bindings.h"
#include "parents/shelf_data/shelf_data.h"
#include "platform/base/log.h"
#include "platform/device/app_identity.h"

namespace Korrelo::Lumeta {
namespace {

// In lower case, since IsStoreCountry lowers just the other side.
constexpr std::string_view kStoreCountry = "us";
constexpr int kScoreStep = 5;
// How fast an app falls back once it has been opened, or has led the shelf in vain.
constexpr int kOpenedMultiplier = 3;
constexpr int kIgnoredMultiplier = 1;

std::string ScoreKey(const ShelfApp& app) { return ShelfData::keyScorePrefix + app->bundleId; }

void StoreScore(const ShelfApp& app) { Prefs::SetInt(ScoreKey(app), app->score); }

// With nothing stored, the score in memory stays.
void TakeStoredScore(const ShelfApp& app) { app->score = Prefs::GetInt(ScoreKey(app), app->score); }

bool IsStoreCountry(std::string country) {
  constexpr const char* kBlanks = " \t\n\v\f\r";
  // For a blank text find_last_not_of gives npos, and npos + 1 wraps to 0, so all of it is erased.
  // " US\n" is cut to "US" and matches.
  country.erase(country.find_last_not_of(kBlanks) + 1);
  country.erase(0, country.find_first_not_of(kBlanks));
  return std::ranges::equal(country, kStoreCountry, {},
                            [](unsigned char letter) { return std::tolower(letter); });
}

ShelfApps WithoutInstalled(ShelfApps list) {
  std::erase_if(list, [](const ShelfApp& app) {
    return MyNativeBindings::CanOpenApplication(app->bundleId) ||
           app->bundleId == AppIdentity::kPackageId;
  });
  return list;
}

// Ties keep their order.
template <class Before>
ShelfApps Sorted(const ShelfApps& list, Before before) {
  // upper_bound finds the place behind equal apps, which is what keeps ties in order.
  ShelfApps sorted;
  for (const ShelfApp& app : list)
    sorted.insert(std::ranges::upper_bound(sorted, app, before), app);
  return sorted;
}

// True when any app's state is news.
bool StoreInstalledStates() {
  bool hasChanged = false;
  for (const ShelfApp& app : ShelfData::cloneApps) {
    // Needs notInstalledApps as GetTopNotInstalledApps leaves it. The lists share their records,
    // so comparing pointers is enough; this app itself counts as installed.
    const bool isInstalled = std::ranges::count(ShelfData::notInstalledApps, app) == 0;
    const int state = isInstalled ? ShelfData::APP_INSTALLED : ShelfData::APP_NOT_INSTALLED;
    const int opposite = isInstalled ? ShelfData::APP_NOT_INSTALLED : ShelfData::APP_INSTALLED;
    const std::string key = ShelfData::kInstalledPrefix + app->bundleId;
    // Reading with the opposite as default makes an unknown app news: one not installed and not
    // stored reads 1 and gets 0 stored; the next time it reads 0 and is skipped.
    if (Prefs::GetInt(key, opposite) != opposite) continue;
    Prefs::SetInt(key, state);
    hasChanged = true;
  }
  return hasChanged;
}

void LogPriorities(const ShelfApps& list) {
  std::string lines;
  for (const ShelfApp& app : list) {
    lines += fmt::format("{}{} : {}", lines.empty() ? "" : "\n", app->bundleId, app->score);
  }
  Log::Info("[ShelfData] Current app priorities:\n{}", lines);
}

}  // namespace

ShelfApps ShelfData::ShelfRotationLogic() {
  // This call also refreshes notInstalledApps, which StoreInstalledStates compares with what is
  // stored. A reset changes the scores, so the order is then worked out again.
  apps = GetTopNotInstalledApps();
  if (StoreInstalledStates()) {
    ResetScores();
    apps = GetTopNotInstalledApps();
  }
  if (!Context::IsRolloutTargetProduction()) LogPriorities(apps);
  return apps;
}

ShelfApps ShelfData::GetTopNotInstalledApps() {
  notInstalledApps = WithoutInstalled(cloneApps);
  const ShelfApps offered = FilterAppsByStoreLocale(notInstalledApps);
  std::ranges::for_each(offered, TakeStoredScore);

  ShelfApps top = SortAppsByScore(offered);
  if (_instance && _instance->_shelfConfig && _instance->_shelfConfig->EnableAppsLimit) {
    // The minimum keeps resize from lengthening a short list with null apps.
    top.resize(std::min<std::size_t>(top.size(), _instance->_shelfConfig->AppsLimit()));
  }
  return top;
}

ShelfApps ShelfData::GetActiveAppsForShelf() {
  return FilterAppsByStoreLocale(WithoutInstalled(cloneApps));
}

ShelfApps ShelfData::FilterAppsByStoreLocale(const ShelfApps& list) {
  ShelfApps offered = list;
  std::erase_if(offered, [](const ShelfApp& app) {
    return !app->countries.empty() && std::ranges::none_of(app->countries, IsStoreCountry);
  });
  return offered;
}

ShelfApps ShelfData::SortAppsByScore(const ShelfApps& list) {
  // The working priority decides, then the server's score: 10 with 3 goes before 10 with 1, and
  // both go behind 15 with 0.
  return Sorted(list, [](const ShelfApp& a, const ShelfApp& b) {
    return std::tie(a->score, a->serverDefinedScore) > std::tie(b->score, b->serverDefinedScore);
  });
}

// Stored priorities hold for as long as the content's version does.
void ShelfData::RestoreScores(const std::string& hash) {
  const auto hasScore = [](const ShelfApp& app) { return Prefs::Has(ScoreKey(app)); };
  // One app without a stored score is enough to reset them all.
  if (Prefs::GetString(SHELF_HASH) == hash && std::ranges::all_of(cloneApps, hasScore)) {
    std::ranges::for_each(cloneApps, TakeStoredScore);
  } else {
    ResetScores();
    // Written after the reset, as DownloadMetaJson reads this hash as the sign of a version
    // already taken.
    Prefs::SetString(SHELF_HASH, hash);
  }
}

void ShelfData::ResetScores() {
  for (const ShelfApp& app : cloneApps) app->score = 0;
  const auto isLower = [](const ShelfApp& a, const ShelfApp& b) {
    return a->serverDefinedScore < b->serverDefinedScore;
  };
  int score = 0;
  // From the lowest up, so server scores 1, 7 and 3 become 5, 15 and 10. The other apps stay at 0
  // but are stored too, or RestoreScores would find them lacking.
  for (const ShelfApp& app : Sorted(GetActiveAppsForShelf(), isLower)) {
    app->score = score += kScoreStep;
  }
  std::ranges::for_each(cloneApps, StoreScore);
}

void ShelfData::UpdateAppScores(std::string_view targetBundleId, int multiplier) {
  const ShelfApps active = GetActiveAppsForShelf();
  const int count = static_cast<int>(active.size());
  for (const ShelfApp& app : active) {
    // A stored priority may be any number.
    using Limits = std::numeric_limits<int>;
    // With four active apps and a multiplier of 3, the target loses 9 and the other three gain 3
    // each. The new score is added up in 64 bits and clamped, as it may leave the range of int.
    const std::int64_t change = multiplier * (app->bundleId == targetBundleId ? 1 - count : 1);
    app->score = static_cast<int>(
        std::clamp<std::int64_t>(app->score + change, Limits::min(), Limits::max()));
    StoreScore(app);
  }
}

void ShelfData::OnNotInstalledAppHasOpened(std::string_view bundleId) {
  // Tells OnCloseForParents that this visit has already changed the priorities.
  hasOpenedTheMarket = true;
  UpdateAppScores(bundleId, kOpenedMultiplier);
}

void ShelfData::OnCloseForParents(std::string_view bundleId) {
  OnShelfClosed.Raise();
  if (!hasOpenedTheMarket && !bundleId.empty()) UpdateAppScores(bundleId, kIgnoredMultiplier);
  // Cleared last, so that the test above still sees this visit's value.
  hasOpenedTheMarket = false;
}

}  // namespace Korrelo::Lumeta
