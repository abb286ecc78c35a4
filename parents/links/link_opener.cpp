/*
 * Turns a link id into an address and opens it, with a lock against repeated clicks. OpenUrl takes
 * the lock, asks AddressOf for the address, raises the event and opens the address, then waits
 * before it releases the lock. AddressOf tries the built-in ids first and the list of rows last,
 * so a row with a built-in id is not reached. An empty address means that nothing is announced or
 * opened.
 */
#include "parents/links/link_opener.h"

#include <algorithm>

#include "app/environment/context.h"
#include "app/native/my_native_bindings.h"
#include "app/ui_kit/sound_player.h"
#include "engine/localization/localization.h"
#include "parents/links/maker_addresses.h"
#include "parents/shelf_data/shelf_data.h"
#include "platform/base/log.h"
#include "services/alerts/alert.h"

namespace Korrelo::Lumeta {
namespace {

std::string_view TargetStoreName() {
  switch (Context::TargetStore()) {
    case Store::STORE_APPLE: return "STORE_APPLE";
    case Store::STORE_GOOGLE_PLAY: return "STORE_GOOGLE_PLAY";
    case Store::STORE_AMAZON: return "STORE_AMAZON";
  }
  return "unknown";
}

void ShowNoInternetAlert() {
  constexpr std::string_view kTitleTerm = "popup-title-error-internet";
  // Without a translated title the whole alert falls back to English, so the two languages are not
  // mixed.
  std::string title = Localization::HasTerm(kTitleTerm) ? Localization::Translate(kTitleTerm) : "";
  Alert alert = title.empty()
                    ? Alert("No internet connection.", "Connect to the internet and try again.")
                    : Alert(title, Localization::Translate("popup-text-error-internet"));
  alert.SetPositiveButton("OK").Show();
}

// Only the downloaded list of the maker's apps knows it.
std::string OwnStoreAddress() {
  // Empty while there is no list, which makes AddressOf show the alert about the connection.
  std::string address = ShelfData::_instance ? ShelfData::_instance->GetCurrentAppStoreUrl() : "";
  if (Context::IsIOS() && address.starts_with("https://apps.apple.com/")) {
    // This parameter makes the App Store go straight to writing a review.
    address += "?action=write-review";
  }
  Log::Info("rate_us click url: {}", address);
  return address;
}

}  // namespace

// Fills the field of the current store and leaves the other two as they were. An unknown store
// leaves the row unchanged.
void LinkDictionary::SetLink(const std::string& link) {
  switch (Context::TargetStore()) {
    case Store::STORE_APPLE: LinkId = AppleLink = link; return;
    case Store::STORE_GOOGLE_PLAY: LinkId = GoogleLink = link; return;
    case Store::STORE_AMAZON: LinkId = AmazonLink = link; return;
  }
  Log::Error("Trying to invoke SetLink on unknown platform");
}

const std::string& LinkDictionary::LinkForTargetStore() const {
  if (Context::TargetStore() == Store::STORE_AMAZON) return AmazonLink;
  // A store that is neither Amazon nor Google Play gets the Apple link.
  return Context::TargetStore() == Store::STORE_GOOGLE_PLAY ? GoogleLink : AppleLink;
}

// The id is taken by value because the routine goes on after its caller has returned.
Routine LinkOpener::OpenUrl(std::string linkId) {
  constexpr float kLockSeconds = 1;
  if (!_canOpenUrl) co_return;
  _canOpenUrl = false;

  const std::string address = AddressOf(linkId);
  if (!address.empty()) {
    OnLinkClicked.Raise(linkId, address);
    Open(address);
  }
  // AddressOf has released the lock after a missing id, so there is nothing to wait for. With an
  // empty list the lock stays on, and the second passes as usual.
  if (_canOpenUrl) co_return;
  co_await Seconds(kLockSeconds);
  _canOpenUrl = true;
}

void LinkOpener::AddLink(const std::string& link) {
  // An address already used as an id is not added twice. Adding a row can move the others in
  // memory, so pointers from Find must not be kept across this call.
  if (!Find(link)) _linkDictionaries.emplace_back().SetLink(link);
}

std::string LinkOpener::AddressOf(const std::string& linkId) {
  if (std::string address = MakerAddresses::Of(linkId); !address.empty()) return address;
  if (linkId == "korrelo") return MakerAddresses::Site();
  if (linkId == "rate_us") {
    std::string address = OwnStoreAddress();
    if (address.empty()) ShowNoInternetAlert();
    return address;
  }

  const LinkDictionary* row = Find(linkId);
  if (!row) {
    // A miss must not keep the user from the links that are there.
    _canOpenUrl = !_linkDictionaries.empty();
    return "";
  }
  Log::Info("=== STORE: {}", TargetStoreName());
  if (Context::IsEditor()) Log::Warning("A store's link may not open in the development editor");
  return row->LinkForTargetStore();
}

const LinkDictionary* LinkOpener::Find(const std::string& linkId) const {
  // The first of several rows with the same id wins.
  const auto row = std::ranges::find(_linkDictionaries, linkId, &LinkDictionary::LinkId);
  return row == _linkDictionaries.end() ? nullptr : &*row;
}

// The device opens only the schemes of web pages, mail and stores, wherever the address is from.
void LinkOpener::Open(const std::string& address) {
  // Holds its own copy of the address, as the sound player is handed this function to call.
  const auto open = [address] { MyNativeBindings::OpenURL(address); };
  auto* player = Object().Get<SoundPlayer>();
  player ? player->PlayClickSound(open) : open();
}

}  // namespace Korrelo::Lumeta
