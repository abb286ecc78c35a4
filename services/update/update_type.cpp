/*
 * Converts update types and stores to text, parses build numbers, and works out which store the
 * build is for.
 */
#include "services/update/update_type.h"

#include <charconv>

#include "app/environment/context.h"
#include "engine/text/unicode.h"

namespace Korrelo::Lumeta {

std::string_view NameOf(UpdateType type) {
  if (type == UpdateType::Force) return "Force";
  return type == UpdateType::Soft ? "Soft" : "None";
}

std::optional<UpdateType> UpdateTypeNamed(std::string_view name) {
  for (const UpdateType type : {UpdateType::None, UpdateType::Soft, UpdateType::Force}) {
    // Lowering both sides makes "FORCE" match Force. Blanks are not trimmed, so " force" matches
    // nothing.
    if (Unicode::ToLower(NameOf(type)) == Unicode::ToLower(name)) return type;
  }
  return std::nullopt;
}

std::optional<int> ParseBuildNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
  // from_chars takes a minus but no plus, so one plus is dropped: " +42 " ends up as "42". "+-5"
  // keeps its plus and is turned down.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Stopping early, as after 12 in "12a", or overflowing, as with 2147483648, gives nothing
  // instead of a partial number.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

StoreType UpdateAppExtensions::CurrentStoreType() {
  if (!Context::IsAndroid()) return StoreType::IOS;
  // An Android build for any store but Amazon counts as Google Play.
  return Context::TargetStore() == Store::STORE_AMAZON ? StoreType::Amazon : StoreType::GooglePlay;
}

std::string UpdateAppExtensions::GetPlatformName(StoreType store) {
  if (store == StoreType::GooglePlay) return "android";
  return store == StoreType::Amazon ? "amazon" : "ios";
}

}  // namespace Korrelo::Lumeta
