#pragma once

#include <string>
#include <string_view>

namespace Korrelo::Lumeta {

struct AnalyticsConstants {
  // Below the server's base address. A development server is given like any other: by its base.
  static constexpr std::string_view s_EndpointURLProd = "/apps/stat/events";
  static constexpr std::string_view s_EndpointURLDev = s_EndpointURLProd;
  static std::string EndpointUrl();

  // The shelf writes this preference, so it marks an install that has run before.
  static constexpr std::string_view s_ShelfHashKey = "shelf-hash";
  static constexpr std::string_view s_GuidKey = "mmp_guid";
  static constexpr std::string_view s_FirstStartCompletedKey = "FirstStartCompleted";
  static constexpr std::string_view s_AndroidInstallReferrerKey = "AndroidInstallReferrer";

  static constexpr int s_InternetCheckIntervalMS = 30000;
  static constexpr int s_NoInternetRetryIntervalMS = 10000;
};

}  // namespace Korrelo::Lumeta

namespace Korrelo::MMP::Analytics {

struct AnalyticsConstants : Lumeta::AnalyticsConstants {
  static constexpr std::string_view s_EndpointURLProd = "/apps/stat/events/batch";
  static constexpr std::string_view s_EndpointURLDev = s_EndpointURLProd;
  static std::string EndpointUrl();
};

}  // namespace Korrelo::MMP::Analytics
