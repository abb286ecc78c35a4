#pragma once

#include <string>
#include <string_view>

namespace Korrelo::Lumeta {

// The maker's site and mailbox. Each is a prefix and the top-level domain of the build's store.
struct MakerAddresses {
  inline static std::string sitePrefix = "https://korrelo.example.";
  inline static std::string mailboxPrefix = "hello@korrelo.example.";

  static std::string Site();
  // A mail whose subject names the app and its build.
  static std::string FeedbackMail(std::string_view packageId);
  // For "privacy", "terms" and "contact_us"; empty for any other id.
  static std::string Of(std::string_view linkId);
};

}  // namespace Korrelo::Lumeta
