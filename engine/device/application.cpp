/*
 * Answers from the build's own constants and the rate kept here, and hands leaving and quitting to
 * the device's services.
 */
#include "engine/device/application.h"

#include <algorithm>

#include "engine/device/phone.h"
#include "platform/device/app_identity.h"

namespace Korrelo::Application {
namespace {

int targetFrameRate = 60;

}  // namespace

std::string ProductName() { return std::string(AppIdentity::kProductName); }
std::string PackageId() { return std::string(AppIdentity::kPackageId); }
std::string Version() { return LUMETA_VERSION; }

int TargetFrameRate() { return targetFrameRate; }
// A rate of 0 or less becomes 1, so the value can be divided by.
void SetTargetFrameRate(int rate) { targetFrameRate = std::max(1, rate); }

void MoveToBack() { Phone().MoveToBack(); }
void Quit() { Phone().RequestQuit(); }
bool IsQuitRequested() { return Phone().IsQuitRequested(); }

}  // namespace Korrelo::Application
