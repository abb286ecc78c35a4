#pragma once

#include <string>

namespace Korrelo {

class DesktopServices;
class Files;

// The phone's notification service. It keeps the channels, the permission and the pending
// notifications in `file`, records each one that is scheduled in the outbox, and shows none.
void DefineNotificationClass(DesktopServices& services, Files& files, std::string file);

}  // namespace Korrelo
