/*
 * Gathers the language codes once at the start, then moves an index through them by key and
 * applies the chosen code to the whole app.
 */
#include "devtools/console/localization_checker.h"

#include "app/environment/context.h"
#include "engine/input/input.h"
#include "engine/localization/languages.h"
#include "engine/localization/localization.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void LocalizationChecker::OnStart() {
  if (!Context::IsEditor()) Object().Destroy();
  for (const Language& language : Languages::All()) {
    Log::Info("{}", _allLanguageCodes.emplace_back(language.code));
  }
}

void LocalizationChecker::OnUpdate() {
  if (Input::KeyPressed(Key{'F'})) SwitchBy(1);
  if (Input::KeyPressed(Key{'D'})) SwitchBy(-1);
}

void LocalizationChecker::SwitchBy(int step) {
  const int count = static_cast<int>(_allLanguageCodes.size());
  // Adding count keeps the sum from going negative: with 5 languages, D at index 0 gives (0 + 5 -
  // 1) % 5 = 4. The first call ignores the step.
  _currentCodeIndex =
      std::exchange(_isFirstCall, false) ? 0 : (_currentCodeIndex + count + step) % count;
  Localization::SetLanguageCode(_allLanguageCodes[_currentCodeIndex]);
  _currentLanguage = Localization::CurrentLanguage();
}

}  // namespace Korrelo::Lumeta
