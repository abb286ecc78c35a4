#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Korrelo::Lumeta {

// A soft update can be put off; a forced one keeps the app from starting.
enum class UpdateType : std::int32_t { None = 0, Soft = 1, Force = 2 };

enum class StoreType : std::int32_t { IOS = 0, GooglePlay = 1, Amazon = 2 };

// "None", "Soft" or "Force".
std::string_view NameOf(UpdateType type);
// In any letter case.
std::optional<UpdateType> UpdateTypeNamed(std::string_view name);

// A decimal number that fits 32 bits, perhaps with a sign and with white space around it.
std::optional<int> ParseBuildNumber(std::string_view text);

class UpdateAppExtensions {
 public:
  static StoreType CurrentStoreType();
  // The word that the version service knows the store by.
  static std::string GetPlatformName(StoreType store);
};

}  // namespace Korrelo::Lumeta
