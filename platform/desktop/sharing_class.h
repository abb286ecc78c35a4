#pragma once

namespace Korrelo {

class DesktopServices;
class Files;

// The plugin that offers a file to other apps. Here the offer only goes to the outbox.
void DefineSharingClass(DesktopServices& services, const Files& files);

}  // namespace Korrelo
