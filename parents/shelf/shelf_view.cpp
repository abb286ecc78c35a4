#include "parents/shelf/shelf_view.h"

#include <utility>

#include "app/native/my_native_bindings.h"
#include "engine/device/phone.h"
#include "parents/shelf_data/shelf_cache.h"
#include "parents/shelf_data/shelf_data.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void ShelfView::OpenAppAndroid(bool canOpenApp, const std::string& bundleId,
                               const std::string& url) {
  if (canOpenApp) {
    ShelfData::OnNotInstalledAppHasOpened(bundleId);
    const NativeValue activity = Android().CurrentActivity();
    const NativeValue intent =
        activity.Call("getPackageManager").Call("getLaunchIntentForPackage", bundleId);
    if (!intent.IsNull()) activity.Call("startActivity", intent);
  } else if (!url.empty()) {
    ShelfData::OnNotInstalledAppHasOpened(bundleId);
    MyNativeBindings::OpenURL("market://details?id=" + bundleId);
  }
}

Task<> ShelfView::PlaceCards(ShelfApps shown, Ref<AShelfItem> banner, Template listCard) {
  bool hasCards = false;
  for (const ShelfApp& app : shown) {
    const bool isBanner = app == shown.front();
    ++counter;
    const Sprite picture = co_await ShelfCache::LoadPicture(isBanner ? app->banner : app->icon);
    Log::Info("{}", picture ? "TEXTURE LOADED" : "TEXTURE NOT FOUND");
    if (!picture) continue;

    AShelfItem& card = isBanner ? *banner : Instantiate(listCard, *allGames).Require<AShelfItem>();
    card.Object().SetActive(true);
    card.SetItemInfo(picture, *app);
    card.SetItemType(isBanner ? AShelfItem::ItemType::BigBanner
                              : AShelfItem::ItemType::SmallBanner);
    OnCardPlaced(card);
    hasCards = true;
  }
  emptyNote->SetActive(!hasCards);
}

bool ShelfView::BeginClosing() {
  if (std::exchange(_isClosing, true)) return false;
  ShelfData::OnCloseForParents(shelfItems.empty() ? "" : shelfItems.front()->bundleId);
  return true;
}

}  // namespace Korrelo::Lumeta
