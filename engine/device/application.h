#pragma once

#include <string>

// The running app as a whole.
namespace Korrelo::Application {

std::string ProductName();
std::string PackageId();
// Such as "1.0.0".
std::string Version();

// In frames a second; the loop sleeps to keep to it.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

void MoveToBack();
// The run ends after this frame.
void Quit();
bool IsQuitRequested();

}  // namespace Korrelo::Application
