#pragma once

#include <string>

// The cards' captions in the current language, or else in English. They come in reading order.
namespace Korrelo::Lumeta::ShelfLocals {

std::string GetDefaultLanguageOpen();
std::string GetDefaultLanguageGetNow();
std::string GetDefaultLanguageFeatured();

}  // namespace Korrelo::Lumeta::ShelfLocals
