#pragma once

#include <gtest/gtest.h>

#include "engine/localization/localization.h"
#include "engine/ui/text.h"

namespace Korrelo {

// Goes through all the languages. In each, every active text below `root` must fit its box and have
// all its glyphs.
inline void ExpectTextsFitInEveryLanguage(const SceneObject& root) {
  const std::vector<Text*> texts = root.GetAllInChildren<Text>();
  EXPECT_FALSE(texts.empty());
  for (const Language& language : Languages::All()) {
    Localization::SetLanguageCode(language.code);
    for (const Text* text : texts) {
      if (text->GetText().empty()) continue;
      SCOPED_TRACE(testing::Message()
                   << language.code << ", " << text->Object().Name() << ": " << text->GetText());
      EXPECT_FALSE(text->Overflows());
      EXPECT_FALSE(text->HasMissingGlyphs());
    }
  }
}

}  // namespace Korrelo
