#pragma once

#include "platform/device/device.h"
#include "platform/device/files.h"

namespace Korrelo {

// The device's files: Disk().Read(Disk().PersistentFolder() + "/shelf/apps.json").
inline Files& Disk() { return *TheDevice().files; }

}  // namespace Korrelo
