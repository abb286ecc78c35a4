#include "devtools/console/clear_prefs_action.h"

#include "engine/console/debug_console.h"
#include "engine/device/application.h"
#include "engine/device/prefs.h"

namespace Korrelo::Lumeta {

void ClearPrefsAction::ResetApp() {
  _isResetting = true;
  Prefs::DeleteAll();
  Prefs::Save();
  Application::Quit();
}

void ClearPrefsAction::Start() {
  DebugConsole::RegisterAction(s_resetAppName, [this] { ResetApp(); });
}

void ClearPrefsAction::Dispose() {
  DebugConsole::UnregisterAction(s_resetAppName);
  // The rest of the last frame, and quitting, may have stored more.
  if (_isResetting) Prefs::DeleteAll();
}

}  // namespace Korrelo::Lumeta
