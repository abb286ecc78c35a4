/*
 * Keeps only the sender that session starts go through; the caller passes the locale and
 * attribution id each time, so neither goes stale.
 */
#pragma once

#include "analytics/client/analytics_sender.h"

namespace Korrelo::Lumeta {

class SessionStartTracker {
 public:
  explicit SessionStartTracker(AnalyticsSender& sender) : _analyticsSender(sender) {}

  void TrackSessionBegin(const std::string& locale, const NullableString& appsflyerId);
  static std::string GetAppStoreCountryCode() { return CurrentCountryCode(); }

 private:
  Ref<AnalyticsSender> _analyticsSender;
};

}  // namespace Korrelo::Lumeta
