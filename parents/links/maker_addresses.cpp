/*
 * Builds the maker's web and mail addresses from the prefixes and the domain of the target store.
 * Of maps a link id to one of them, and an empty result tells the caller to look elsewhere.
 */
#include "parents/links/maker_addresses.h"

#include <algorithm>
#include <cctype>

#include "app/environment/context.h"
#include "app/native/my_native_bindings.h"
#include "platform/base/strings.h"
#include "platform/device/app_identity.h"

namespace Korrelo::Lumeta {
namespace {

const char* Domain() { return Context::TargetStore() == Store::STORE_AMAZON ? "com" : "net"; }

std::string AppNameIn(std::string_view packageId) {
  constexpr std::string_view kMakerPrefix = "com.korrelo.";
  // Drops as many characters as the prefix has, without comparing them; the limit is needed
  // because removing more than the view holds is undefined. "com.korrelo.tiny.farm" becomes "Tiny
  // farm".
  packageId.remove_prefix(std::min(kMakerPrefix.size(), packageId.size()));
  std::string name = ReplaceAll(packageId, ".", " ");
  // The cast to unsigned char is needed because toupper is undefined for other negative values.
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

}  // namespace

std::string MakerAddresses::Site() { return sitePrefix + Domain(); }

std::string MakerAddresses::FeedbackMail(std::string_view packageId) {
  const std::string subject =
      AppNameIn(packageId) + " build " + MyNativeBindings::GetBuildNumber() + " Feedback";
  // A mail address cannot hold plain spaces, so "Tiny farm build 12" becomes
  // "Tiny%20farm%20build%2012".
  return ReplaceAll("mailto:" + mailboxPrefix + Domain() + "?subject=" + subject, " ", "%20");
}

std::string MakerAddresses::Of(std::string_view linkId) {
  if (linkId == "privacy") return Site() + "/privacy-policy/";
  if (linkId == "terms") return Site() + "/terms-of-use";
  if (linkId == "contact_us") return FeedbackMail(AppIdentity::kPackageId);
  return "";
}

}  // namespace Korrelo::Lumeta
