#pragma once

#include "app/seams/timer_struct.h"
#include "engine/async/task.h"
#include "services/reminders/notification_localized_texts.h"

namespace Korrelo::Lumeta {

struct NotificationSettings {
  int days = 0;
  int hours = 0;
  int minuts = 0;
  int seconds = 0;
};

// Keeps two reminders scheduled while the app is away, and none while it is in front. The first
// one lives for the whole run; a later one loses its object.
class NotificationController : public Component {
 public:
  static constexpr const char* s_KeyToPermission = "REQUESTED";
  inline static Ref<NotificationController> Instance;

  void RegisterForNotif();
  // Asks once for each installation, whatever the answer.
  static Routine RequestNotificationPermission();
  void ScheduleAndroidNotification(TimerStruct firstFireTime, TimerStruct repeatFireTime,
                                   const std::string& message, bool canRepeat) const;
  // An empty language is the current one. The text may be empty.
  std::string GetLocalizedText(std::string_view nameOfText, std::string_view language) const;
  void Settings(TimerStruct firstNot, TimerStruct repNot, std::string firstMessage,
                std::string repeatedMessage);

  // Apple's devices get no reminders.
  void ScheduleIOSNotification(TimerStruct, const std::string& /*message*/, bool /*canRepeat*/) {}
  static Routine RequestAuthorization();

  // From leaving the app to the one-off reminder.
  TimerStruct firstNotificationTimer{.days = 3};
  // From there to the repeating one, and between its repeats.
  TimerStruct repeatNotificationTimer{.days = 4};
  std::string appTitleTermKey;
  // Only kept: what the reminders say comes from the tables.
  std::string firstNotificationMessage =
      NotificationLocalizedTexts::englishText.at(NotificationLocalizedTexts::kInstantMessage);
  std::string repeatedNotificationMessage =
      NotificationLocalizedTexts::englishText.at(NotificationLocalizedTexts::kLaterMessage);
  bool RegisterOnStart = false;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFocus(bool hasFocus) override;
  void OnQuit() override { ScheduleReminders(); }

 private:
  void ScheduleReminders() const;
  std::string MessageOrEnglish(std::string_view nameOfText) const;

  TextsByLanguage textsByLanguage = NotificationLocalizedTexts::ByLanguage();
};

}  // namespace Korrelo::Lumeta
