#pragma once

#include <chrono>
#include <string>

// The phone's notification service. Whatever cannot be set here is off or empty: badges, lights,
// vibration, groups, styles and colours.
namespace Korrelo::Lumeta::PhoneNotifications {

struct Channel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;            // The phone's default.
  int lockScreenVisibility = 0;  // Private.
};

struct Notification {
  std::string title;
  std::string text;
  // Named as the pictures in art/ are.
  std::string smallIcon;
  std::string largeIcon;
  std::chrono::system_clock::time_point fireTime;
  // Zero for one that is shown once.
  std::chrono::seconds repeatInterval{0};
};

void RegisterChannel(const Channel& channel);
// From Android 13 on this asks the user, and is pending until they answer.
void RequestPermission();
bool IsPermissionPending();
void Schedule(const Notification& notification, const std::string& channelId);
// Those on display, and then those scheduled.
void CancelAll();

}  // namespace Korrelo::Lumeta::PhoneNotifications
