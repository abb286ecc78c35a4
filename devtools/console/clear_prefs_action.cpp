#include "devtools/console/clear_prefs_action.h"

#include "engine/console/debug_console.h"
#include "engine/device/application.h"
#include "engine/device/prefs.h"

namespace Korrelo::Lumeta {

void ClearPrefsAction::ResetApp() {
  Prefs::DeleteAll();
  Prefs::Save();
  Application::Quit();
}

void ClearPrefsAction::Start() { DebugConsole::RegisterAction(s_resetAppName, ResetApp); }

void ClearPrefsAction::Dispose() { DebugConsole::UnregisterAction(s_resetAppName); }

}  // namespace Korrelo::Lumeta
