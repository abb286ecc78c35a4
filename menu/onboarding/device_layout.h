#pragma once

namespace Korrelo::Lumeta {

enum class DeviceType { Standard = 0, Long = 1, Tablet = 2 };

namespace DeviceLayoutExtensions {

// A tablet is whatever is one by its size or by its shape.
DeviceType CurrentDeviceType();

}  // namespace DeviceLayoutExtensions
}  // namespace Korrelo::Lumeta
