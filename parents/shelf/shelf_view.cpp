/*
 * Places the shelf's cards one after another, each shown once its picture has been read.
 * PlaceCards sizes a picture with PixelsFor, lets the subclass finish the card in OnCardPlaced,
 * and then gives KeepOnDemand the same name and size, so that a later reread matches the first.
 * Apart from the cards, the code opens apps or their store pages on Android, and tells the shelf
 * data once that the view is closing.
 */
#include "parents/shelf/shelf_view.h"

#include <glm/common.hpp>

#include <algorithm>
#include <utility>

#include "app/native/my_native_bindings.h"
#include "app/ui_components/picture_keeper.h"
#include "engine/device/phone.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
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
    // Android gives no launch intent for a package that is gone or has nothing to launch, and
    // canOpenApp may be older than this press. Nothing is started then.
    if (!intent.IsNull()) activity.Call("startActivity", intent);
  } else if (!url.empty()) {
    ShelfData::OnNotInstalledAppHasOpened(bundleId);
    MyNativeBindings::OpenURL("market://details?id=" + bundleId);
  }
}

// A card is made before its picture is read, so that the picture is made no larger than the card
// shows it; it is shown once the picture is in.
Task<> ShelfView::PlaceCards(ShelfApps shown, Ref<AShelfItem> banner, Template listCard) {
  bool hasCards = false;
  for (const ShelfApp& app : shown) {
    // An empty list never gets here, so front() has an item to return.
    const bool isBanner = app == shown.front();
    ++counter;
    Ref<AShelfItem> card = banner;
    if (!isBanner) {
      card = Instantiate(listCard, *allGames).Require<AShelfItem>();
      card->Object().SetActive(false);
    }
    const std::string name = isBanner ? app->banner : app->icon;
    const IVec2 fit = PixelsFor(card->icon->GetRect().Size());
    // Taken before SetItemInfo replaces it: this is what the icon falls back to if a later reread
    // finds no picture.
    const Sprite placeholder = card->icon->GetSprite();
    const Sprite picture = co_await ShelfCache::LoadPicture(name, fit);
    Log::Info("{}", picture ? "TEXTURE LOADED" : "TEXTURE NOT FOUND");
    if (!picture) {
      // A list card was made for this app alone and goes with it. The banner belongs to the caller
      // and is left as it was; the next app does not move up into it.
      if (!isBanner) card->Object().Destroy();
      continue;
    }

    card->Object().SetActive(true);
    card->SetItemInfo(picture, *app);
    card->SetItemType(isBanner ? AShelfItem::ItemType::BigBanner
                               : AShelfItem::ItemType::SmallBanner);
    OnCardPlaced(*card);
    KeepOnDemand(card->icon, name, fit, placeholder);
    hasCards = true;
  }
  emptyNote->SetActive(!hasCards);
}

// The list scrolls: a card far from the screen gives up its picture, and reads it again as it
// comes back.
void ShelfView::KeepOnDemand(Ref<Image> icon, std::string name, IVec2 fit, Sprite placeholder) {
  if (!_keeper) _keeper = Object().Add<PictureKeeper>();
  _keeper->Keep({.isInReach = [icon] { return icon && IsWithinReach(icon->GetRect()); },
                 .make = [name, fit] { return ShelfCache::LoadTexture(name, fit); },
                 .show =
                     [icon, placeholder](const Texture& texture) {
                       // The card may be gone by the time its picture has been read again.
                       if (icon) icon->SetSprite(texture ? Sprite(texture) : placeholder);
                     }},
                /*isShown=*/true);
}

IVec2 ShelfView::PixelsFor(Vec2 units) const {
  const SceneObject* canvas = Object().Parent();
  const CanvasScaler* scaler = canvas ? canvas->Get<CanvasScaler>() : nullptr;
  const Vec2 screen = Screen::Size();
  // The larger scale of the two orientations, so that a turned screen needs no new picture. With
  // scales of 1.5 and 2, 100 x 50 units become 200 x 100 pixels. The scaler is looked for on the
  // direct parent alone; without one, a unit counts as a pixel.
  const float scale =
      scaler ? std::max(scaler->ScaleFor(screen), scaler->ScaleFor({screen.y, screen.x})) : 1;
  return IVec2(glm::ceil(units * scale));
}

bool ShelfView::BeginClosing() {
  // The exchange returns the old value: false on the first call, which goes on, and true on later
  // ones, which stop here.
  if (std::exchange(_isClosing, true)) return false;
  ShelfData::OnCloseForParents(shelfItems.empty() ? "" : shelfItems.front()->bundleId);
  return true;
}

}  // namespace Korrelo::Lumeta
