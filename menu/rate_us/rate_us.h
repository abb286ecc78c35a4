#pragma once

#include <string_view>

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Asks for a rating in the store once enough games have been finished, at most every three days.
class RateUs : public Component {
 public:
  static constexpr std::string_view RateUsDialoguePreferencesKey_Score = "RateUsDialogue_Score";
  static constexpr std::string_view RateUsDialoguePreferencesKey_Rated = "RateUsDialogue_Rated";
  static constexpr std::string_view RateUsDialoguePreferencesKey_LastShownTime =
      "RateUsDialoguePreferencesKey_LastShownTime";

  // The first one that started. It lives for the rest of the run.
  inline static Ref<RateUs> instance;

  // Games finished since the last request.
  int GetScore() const;
  void SetScore(int score);
  void IncreamentScore(int increment);
  // Whether a request has been made, whatever the user did with it.
  bool GetRated() const;
  void SetRated(bool rated);

  void ShowIfNeeded(int firstScore, int repeatedScore);
  // When it is not the counter that asks, the Amazon alert comes a second later.
  void ShowRateUsPopup(bool isCounter);
  Routine RequestReviewAmazon(bool isCounter);
  void RequestReviewAndroid();

 protected:
  void OnStart() override;
};

}  // namespace Korrelo::Lumeta
