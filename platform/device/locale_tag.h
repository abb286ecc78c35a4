#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Korrelo {

// A language tag taken apart: "zh-Hant-TW".
struct LocaleParts {
  // Takes a tag, or a name as the environment has it ("pt_BR.UTF-8"); nothing for any other text.
  static std::optional<LocaleParts> Parse(std::string_view text);

  std::string Tag() const;

  std::string language;
  std::string script;  // May be empty, as may the region.
  std::string region;
};

}  // namespace Korrelo
