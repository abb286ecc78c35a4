#include "platform/device/device.h"

namespace Korrelo {

Device& TheDevice() {
  static Device device;
  return device;
}

}  // namespace Korrelo
