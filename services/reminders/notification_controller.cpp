/*
 * Swaps reminders in and out as the app loses and gains focus. Gaining focus, or starting, cancels
 * them all; losing it, or quitting, schedules a one-off reminder and a repeating one from the two
 * timers. Their texts are looked up at that moment, in the current language with English as the
 * fallback. The permission is requested apart from this, through RegisterForNotif.
 */
#include "services/reminders/notification_controller.h"

#include "engine/async/waits.h"
#include "engine/device/prefs.h"
#include "engine/device/wall_clock.h"
#include "services/reminders/phone_notifications.h"

namespace Korrelo::Lumeta {
namespace {

constexpr const char* kChannelId = "channel_id";

// Units may exceed their usual range, as they are simply added up: 1 hour and 90 minutes give 9000
// seconds.
std::chrono::seconds SpanOf(TimerStruct timer) {
  return std::chrono::days(timer.days) + std::chrono::hours(timer.hours) +
         std::chrono::minutes(timer.minutus) + std::chrono::seconds(timer.seconds);
}

// Adds field by field without carrying, which SpanOf makes up for.
TimerStruct Sum(TimerStruct a, TimerStruct b) {
  return {a.days + b.days, a.hours + b.hours, a.minutus + b.minutus, a.seconds + b.seconds};
}

}  // namespace

void NotificationController::OnCreate() {
  // A second controller must leave before it touches Instance, or the surviving one would be lost.
  if (Instance) {
    SetEnabled(false);
    Object().Destroy();
    return;
  }
  Instance = this;
  Object().KeepAcrossScenes();
}

void NotificationController::OnStart() {
  // A start is a return too, though no change of focus tells of it.
  PhoneNotifications::CancelAll();
  if (RegisterOnStart) RegisterForNotif();
}

void NotificationController::OnFocus(bool hasFocus) {
  if (hasFocus) {
    PhoneNotifications::CancelAll();
  } else {
    ScheduleReminders();
  }
}

void NotificationController::RegisterForNotif() {
  Run(RequestNotificationPermission());
  // Does not wait for the answer to the permission request, which may take many frames.
  PhoneNotifications::RegisterChannel(
      {.id = kChannelId, .name = "Default Channel", .description = "Generic notifications"});
}

Routine NotificationController::RequestNotificationPermission() {
  if (Prefs::GetInt(s_KeyToPermission) == 1) co_return;
  PhoneNotifications::RequestPermission();
  while (PhoneNotifications::IsPermissionPending()) co_await NextFrame();
  // Written only after the answer, so an app closed while the question is open asks again at the
  // next request.
  Prefs::SetInt(s_KeyToPermission, 1);
  co_await NextFrame();
}

Routine NotificationController::RequestAuthorization() { co_await NextFrame(); }

void NotificationController::ScheduleReminders() const {
  // Losing focus and then quitting both lead here; cancelling first keeps the second call from
  // doubling the reminders.
  PhoneNotifications::CancelAll();
  ScheduleAndroidNotification(firstNotificationTimer, repeatNotificationTimer,
                              MessageOrEnglish(NotificationLocalizedTexts::kInstantMessage),
                              /*canRepeat=*/false);
  // With the default timers the one-off comes 3 days after leaving, and this one after 3 + 4 = 7
  // days, then on days 11, 15 and so on.
  ScheduleAndroidNotification(
      Sum(firstNotificationTimer, repeatNotificationTimer), repeatNotificationTimer,
      MessageOrEnglish(NotificationLocalizedTexts::kLaterMessage), /*canRepeat=*/true);
}

void NotificationController::ScheduleAndroidNotification(TimerStruct firstFireTime,
                                                         TimerStruct repeatFireTime,
                                                         const std::string& message,
                                                         bool canRepeat) const {
  const bool hasTitle = Localization::HasTerm(appTitleTermKey);
  // The fire time counts from this call, not from the app's start. Without canRepeat,
  // repeatFireTime is ignored.
  PhoneNotifications::Schedule(
      {.title = hasTitle ? Localization::Translate(appTitleTermKey) : "",
       .text = message,
       .smallIcon = "icon_grey",
       .largeIcon = "icon_large",
       .fireTime = WallClock::Now() + SpanOf(firstFireTime),
       .repeatInterval = SpanOf(canRepeat ? repeatFireTime : TimerStruct())},
      kChannelId);
}

std::string NotificationController::GetLocalizedText(std::string_view nameOfText,
                                                     std::string_view language) const {
  return language.empty() ? TextByLanguageName(textsByLanguage, nameOfText)
                          : TextByLanguageName(textsByLanguage, nameOfText, language);
}

std::string NotificationController::MessageOrEnglish(std::string_view nameOfText) const {
  const std::string text = GetLocalizedText(nameOfText, "");
  // An empty text means that the current language has no wording of its own.
  return text.empty() ? GetLocalizedText(nameOfText, "english") : text;
}

void NotificationController::Settings(TimerStruct firstNot, TimerStruct repNot,
                                      std::string firstMessage, std::string repeatedMessage) {
  // Reminders already scheduled keep their old times; the new timers count from the next
  // ScheduleReminders.
  firstNotificationTimer = firstNot;
  repeatNotificationTimer = repNot;
  firstNotificationMessage = std::move(firstMessage);
  repeatedNotificationMessage = std::move(repeatedMessage);
}

}  // namespace Korrelo::Lumeta
