#pragma once

namespace Korrelo {

class DesktopServices;

// Android's own classes: the version, the locale, the activity, its package manager, intents.
void DefineAndroidClasses(DesktopServices& services);

}  // namespace Korrelo
