#pragma once

namespace Korrelo {

class DesktopServices;

// The App Set ID, the install referrer and the two analytics SDKs. None of them sends anything.
void DefineAnalyticsClasses(DesktopServices& services);

}  // namespace Korrelo
