#pragma once

#include <span>
#include <string_view>

namespace Korrelo {

class Culture;

struct Language {
  std::string_view code;  // "pt-BR"; its terms are in translations/pt-BR.json.
  std::string_view name;  // "Portuguese-Brazil"
};

// The languages that the app speaks.
namespace Languages {

std::span<const Language> All();
const Language& English();

// Each gives null when it designates none of them.
const Language* WithCode(std::string_view code);
// In any letter case, and also in the forms "Portuguese (Brazil)", "English (United States)" and
// "Filipino".
const Language* Named(std::string_view name);
const Language* ForCulture(const Culture& culture);

bool IsRightToLeft(std::string_view code);

}  // namespace Languages
}  // namespace Korrelo
