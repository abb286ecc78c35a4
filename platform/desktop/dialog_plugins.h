#pragma once

namespace Korrelo {

class DesktopServices;

// The alert dialog and the store's review flow.
void DefineDialogPlugins(DesktopServices& services);

}  // namespace Korrelo
