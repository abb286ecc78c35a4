#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Korrelo::Lumeta {

// The texts of the Amazon alert, in the language that was current when one was first asked for.
class RateUsLocalization {
 public:
  struct Row {
    std::string_view code;
    std::string_view rateMeTitle;        // "#" stands for the app's name.
    std::string_view rateMeDescription;  // "$" stands for the store's.
    std::string_view rateMeNow;
    std::string_view rateMeLater;
  };

  static std::span<const Row> Table();
  static const std::string& currentLanguageShortCode();

  static std::string GetDefaultLanguageRateUsTitle();
  static std::string GetDefaultLanguageRateUsDescription();
  static std::string GetDefaultLanguageRateUsNow();
  static std::string GetDefaultLanguageRateUsLater();
};

}  // namespace Korrelo::Lumeta
