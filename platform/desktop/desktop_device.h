#pragma once

#include <memory>

#include "platform/desktop/curl_http.h"
#include "platform/desktop/desktop_files.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/json_preferences.h"
#include "platform/desktop/run_options.h"

namespace Korrelo {

class Clock;
class SoundDevice;
class Window;

// The desktop's parts, put together. It is TheDevice for as long as it lives.
class DesktopDevice {
 public:
  // Only a run that someone is watching uses the sound card and the desktop's opener.
  enum class Audience { None, Person };

  // The clock and the window must outlive it.
  DesktopDevice(const RunOptions& options, Clock& clock, Window& window, Audience audience);
  ~DesktopDevice();

  DesktopFiles files;
  // Before the rest, so that their complaints are in the file too.
  const bool isLogging;
  JsonPreferences preferences;
  DesktopServices services;
  CurlHttp http;

 private:
  std::unique_ptr<SoundDevice> _sound;
};

}  // namespace Korrelo
