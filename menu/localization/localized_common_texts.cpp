/*
 * Loads the shared captions once and keeps them until the program ends. A failed load is reported
 * and leaves an empty table, which later calls get without another try.
 */
#include "menu/localization/localized_common_texts.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "platform/base/assets.h"
#include "platform/base/faults.h"

namespace Korrelo::Lumeta {
namespace {

TextsByLanguage Load() {
  constexpr std::string_view kPath = "localization/common-texts.json";
  try {
    // A missing file is read as an empty string, which the parser rejects, so it reaches the same
    // handler as broken JSON.
    auto tables = nlohmann::json::parse(Assets::Read(kPath).value_or("")).get<TextsByLanguage>();
    tables["malayalam"] = tables["malay"];
    return tables;
  } catch (const nlohmann::json::exception&) {
    ReportFault(fmt::format("{} is missing or broken", kPath));
    return {};
  }
}

}  // namespace

const TextsByLanguage& LocalizedCommonTexts::textsByLanguage() {
  static const TextsByLanguage tables = Load();
  return tables;
}

}  // namespace Korrelo::Lumeta
