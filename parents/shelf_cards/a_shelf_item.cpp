/*
 * Fills the card of one app and reports the presses of its button. SetItemInfo keeps the bundle id
 * and url, passes the texts to the subclass, and then checks whether the app is installed; the
 * answer sets both the button's caption and the canOpenApp that a press reports.
 */
#include "parents/shelf_cards/a_shelf_item.h"

#include "app/environment/context.h"
#include "app/native/my_native_bindings.h"
#include "engine/audio/audio_source.h"
#include "engine/localization/localization.h"
#include "engine/ui/image.h"
#include "parents/shelf_cards/shelf_locals.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kHoldSeconds = 1;

}  // namespace

void AShelfItem::OnStart() { audioSource = Object().GetOrAdd<AudioSource>(); }

void AShelfItem::SetItemInfo(Sprite sprite, const ShelfItemInfo& app) {
  bundleId = app.bundleId;
  url = app.url;
  icon->SetSprite(std::move(sprite));
  SetTitle(app.title);
  SetDescription(app.description);
  if (HasFeaturedText()) SetFeatured(ShelfLocals::GetDefaultLanguageFeatured());
  // In the editor the native check is left out, so canOpenApp keeps its value and the button its
  // caption.
  if (!Context::IsEditor()) UpdateIfCanOpenApp();
}

void AShelfItem::UpdateIfCanOpenApp() {
  canOpenApp = MyNativeBindings::CanOpenApplication(bundleId);
  Log::Info("CanOpenApplication with bundle {} installed: {}", canOpenApp ? "IS" : "IS NOT",
            bundleId);
  SetGetNowButtonText(canOpenApp ? ShelfLocals::GetDefaultLanguageOpen()
                                 : ShelfLocals::GetDefaultLanguageGetNow());
}

void AShelfItem::OnGetNowButtonPressed() {
  const bool isInList = itemType == ItemType::SmallBanner;
  // The banner is 1 and sibling indices start at 0, so the first list card reports 2 and the third
  // 4. This relies on the list's parent holding nothing ahead of the cards.
  const int order = isInList ? Object().SiblingIndex() + 2 : 1;
  OnGetNowButtonClicked.Raise(bundleId, order, canOpenApp, isInList ? "list" : "banner");
  if (audioSource) audioSource->PlayOverlapping(clickSound);
  Run(HoldButton());
  OnItemClick.Raise(canOpenApp, _dontUseAppStoreOverlay, bundleId, url);
}

Task<> AShelfItem::HoldButton() {
  canPressButton = false;
  // The plate ignores touches for a second, so a quick double tap counts once. A button without an
  // image has no such pause, and canPressButton is true again at once.
  if (const Ref<Image> plate = getNowButton->Get<Image>()) {
    plate->raycastTarget = false;
    co_await Seconds(kHoldSeconds);
    plate->raycastTarget = true;
  }
  canPressButton = true;
}

bool AShelfItem::IsThai() { return Localization::CurrentLanguage() == "Thai"; }

}  // namespace Korrelo::Lumeta
