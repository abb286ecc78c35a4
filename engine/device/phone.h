#pragma once

#include "platform/device/bridge.h"
#include "platform/device/device.h"
#include "platform/device/device_services.h"

namespace Korrelo {

// The device's services: Phone().LocaleTag(), Phone().OpenUrl(address).
inline DeviceServices& Phone() { return *TheDevice().services; }

// The phone's own classes, by name.
inline Bridge& Android() { return Phone().GetBridge(); }

}  // namespace Korrelo
