#pragma once

#include <string_view>

// What the device knows the app by.
namespace Korrelo::AppIdentity {

inline constexpr std::string_view kProductName = "Lumeta";
inline constexpr std::string_view kPackageId = "com.korrelo.lumeta";

}  // namespace Korrelo::AppIdentity
