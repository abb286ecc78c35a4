#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/device/screen.h"
#include "engine/localization/localization.h"
#include "engine/ui/text.h"

namespace Korrelo {

// Every active text below `root` must fit its box, have all its glyphs, and stay between the
// screen's sides.
inline void ExpectTextsFit(const SceneObject& root) {
  const std::vector<Text*> texts = root.GetAllInChildren<Text>();
  EXPECT_FALSE(texts.empty());
  for (const Text* text : texts) {
    if (text->GetText().empty()) continue;
    SCOPED_TRACE(text->Object().Name() + ": " + text->GetText());
    EXPECT_FALSE(text->Overflows());
    EXPECT_FALSE(text->HasMissingGlyphs());
    const Rect box = text->GetRect().ScreenBox();
    EXPECT_GE(box.min.x, -1);
    EXPECT_LE(box.max.x, Screen::Size().x + 1);
  }
}

inline void InEveryLanguage(const std::function<void()>& check) {
  for (const Language& language : Languages::All()) {
    SCOPED_TRACE(language.code);
    Localization::SetLanguageCode(language.code);
    check();
  }
}

// For texts that follow the language by themselves, in boxes of a fixed size.
inline void ExpectTextsFitInEveryLanguage(const SceneObject& root) {
  InEveryLanguage([&] { ExpectTextsFit(root); });
}

}  // namespace Korrelo
