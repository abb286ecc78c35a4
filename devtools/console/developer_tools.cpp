/*
 * Registers the developer tools as debug console actions and takes them off again when destroyed.
 * Offer records each title in _titles, the list that OnDestroyed walks, so an action registered
 * without Offer would outlive the objects it captures.
 */
#include "devtools/console/developer_tools.h"

#include "app/environment/context.h"
#include "devtools/console/console_panel.h"
#include "devtools/console/localization_checker.h"
#include "devtools/fonts/fonts_generation_service.h"
#include "devtools/screenshots/multi_language_screenshoter.h"
#include "engine/console/debug_console.h"

namespace Korrelo::Lumeta {

void DeveloperTools::OnAwakened() {
  Object().Add<ConsolePanel>();

  const Ref<Screenshoter> screenshoters[] = {Object().Add<LumetaScreenshoter>(),
                                             Object().Add<SceneReloadScreenshoter>()};
  for (const Ref<Screenshoter>& tool : screenshoters) {
    // The reference is captured by copy, as the array ends with this method.
    Offer(tool->ConsoleActionName(), [tool] { tool->CreateScreenshotsInEditor(); });
  }
  Offer("Collect the fonts' characters", [this] { UpdateFonts(); });
  // Outside the editor the checker destroys its object, which here is the one that holds all these
  // tools.
  if (Context::IsEditor()) {
    Offer("Step through the languages with F and D",
          [this] { Object().GetOrAdd<LocalizationChecker>(); });
  }
}

void DeveloperTools::OnDestroyed() {
  for (const std::string& title : _titles) DebugConsole::UnregisterAction(title);
}

void DeveloperTools::Offer(std::string title, std::function<void()> action) {
  DebugConsole::RegisterAction(_titles.emplace_back(std::move(title)), std::move(action));
}

void DeveloperTools::UpdateFonts() {
  auto& fonts = Object().GetOrAdd<FontsGenerationService>();
  // Set first, since both calls below read the sources, and the second also walks the groups that
  // the first builds.
  fonts._languageAssets = {LanguageSource::OfTheApp()};
  fonts.EditorTryUpdateFonts();
  fonts.EditorModifyStaticFonts();
}

}  // namespace Korrelo::Lumeta
