#pragma once

namespace Korrelo {

class Clock;
class DeviceServices;
class Files;
class Http;
class Preferences;
class SoundDevice;
class Window;

// The phone under the app. Whoever starts a run makes the parts, sets them here, and keeps them
// alive until the run ends.
struct Device {
  Clock* clock = nullptr;
  Window* window = nullptr;
  SoundDevice* sound = nullptr;
  Files* files = nullptr;
  Preferences* preferences = nullptr;
  Http* http = nullptr;
  DeviceServices* services = nullptr;
};

Device& TheDevice();

}  // namespace Korrelo
