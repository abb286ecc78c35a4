#pragma once

namespace Korrelo::Lumeta {

// How far this install has come with its experiments. The names are stored on the device.
enum class ABTestStatus { NotRequested, Launched, Success, Fail, SuccessFail };

ABTestStatus ReadABTestStatus(ABTestStatus fallback);
void StoreABTestStatus(ABTestStatus status);

}  // namespace Korrelo::Lumeta
