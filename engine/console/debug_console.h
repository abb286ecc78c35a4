#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Named actions that a developer can set off in a running app.
namespace Korrelo::DebugConsole {

// Replaces an action of the same title. Unregister it before what it captures goes.
void RegisterAction(std::string title, std::function<void()> handler);
void UnregisterAction(std::string_view title);

// In alphabetical order.
std::vector<std::string> ActionTitles();
// False when no action has that title.
bool RunAction(std::string_view title);

}  // namespace Korrelo::DebugConsole
