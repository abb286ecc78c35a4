/*
 * Builds the desktop's parts, adds the notification and sharing classes to the services, and
 * publishes everything through TheDevice; the destructor withdraws it before the members go.
 */
#include "platform/desktop/desktop_device.h"

#include "platform/base/log.h"
#include "platform/desktop/notification_class.h"
#include "platform/desktop/openal_sound_device.h"
#include "platform/desktop/sharing_class.h"
#include "platform/device/device.h"

namespace Korrelo {

DesktopDevice::DesktopDevice(const RunOptions& options, Clock& clock, Window& window,
                             Audience audience)
    : files(options.dataDir.empty() ? DesktopFiles::DefaultDataFolder() : options.dataDir),
      isLogging(Log::OpenFile(files.LogFile())),
      preferences(files, files.PreferencesFile()),
      services({.locale = options.locale,
                .server = options.server,
                .opensUrls = audience == Audience::Person}),
      http(services, files),
      _sound(audience == Audience::Person ? OpenSoundCard() : OpenSilentSoundDevice()) {
  DefineNotificationClass(services, files, files.NotificationsFile());
  DefineSharingClass(services, files);
  // These are plain pointers into this object, so it must stay where it is while it is TheDevice.
  TheDevice() = {.clock = &clock,
                 .window = &window,
                 .sound = _sound.get(),
                 .files = &files,
                 .preferences = &preferences,
                 .http = &http,
                 .services = &services};
}

DesktopDevice::~DesktopDevice() {
  // Comes first, while the files, the log and TheDevice are still in place for the write.
  preferences.Flush();
  TheDevice() = {};
  Log::CloseFile();
}

}  // namespace Korrelo
