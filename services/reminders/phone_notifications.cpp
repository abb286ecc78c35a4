/*
 * Passes each request on to a Java class by method name. Arguments go by position, so their order
 * here and in that class must change together. Nothing is kept on this side: permission status is
 * asked for afresh on each call.
 */
#include "services/reminders/phone_notifications.h"

#include "engine/device/phone.h"

namespace Korrelo::Lumeta::PhoneNotifications {
namespace {

NativeValue Service() { return Android().Class("com.korrelo.lumeta.Notifications"); }

}  // namespace

void RegisterChannel(const Channel& channel) {
  Service().Call("registerChannel", channel.id, channel.name, channel.description,
                 channel.importance, channel.lockScreenVisibility);
}

void RequestPermission() { Service().Call("requestPermission"); }

bool IsPermissionPending() { return Service().Call("getPermissionStatus").AsString() == "pending"; }

void Schedule(const Notification& notification, const std::string& channelId) {
  // Whole seconds since the Unix epoch, rounded down: a fire time at 12.9 seconds is sent as 12.
  const auto unixTime =
      std::chrono::floor<std::chrono::seconds>(notification.fireTime.time_since_epoch());
  Service().Call("schedule", channelId, notification.title, notification.text,
                 notification.smallIcon, notification.largeIcon, unixTime.count(),
                 notification.repeatInterval.count());
}

void CancelAll() {
  Service().Call("cancelAllDisplayed");
  Service().Call("cancelAllScheduled");
}

}  // namespace Korrelo::Lumeta::PhoneNotifications
