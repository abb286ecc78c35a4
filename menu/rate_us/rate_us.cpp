/*
 * Decides when to ask for a store rating, and asks in the way that suits the target store.
 * ShowIfNeeded compares the score with a threshold and hands over to ShowRateUsPopup, which
 * refuses if the last request is too recent. Otherwise it records the request, clears the score
 * and starts an alert for Amazon or the review flow for Google Play. The score, the rated flag and
 * the last time are kept in Prefs, not in the object.
 */
#include "menu/rate_us/rate_us.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "app/environment/context.h"
#include "app/native/my_native_bindings.h"
#include "engine/async/waits.h"
#include "engine/device/phone.h"
#include "engine/device/prefs.h"
#include "engine/device/wall_clock.h"
#include "menu/rate_us/rate_us_localization.h"
#include "platform/base/log.h"
#include "platform/device/app_identity.h"
#include "platform/device/plugins.h"
#include "services/alerts/alert.h"

namespace Korrelo::Lumeta {
namespace {

// 259200 seconds, which is three days.
constexpr double kSecondsBetweenRequests = 3 * 24 * 60 * 60;

// 0 for never. An entry that cannot be read starts the wait afresh.
std::int64_t LastShownTime(std::int64_t now) {
  const std::string stored = Prefs::GetString(RateUs::RateUsDialoguePreferencesKey_LastShownTime);
  // Measured from 0, the gap to the present is decades, so a first request is not held back.
  if (stored.empty()) return 0;
  std::int64_t last = 0;
  const char* end = stored.data() + stored.size();
  const auto [stop, error] = std::from_chars(stored.data(), end, last);
  // The whole entry must be a number: "12x" yields 12 but stops before the end, so it counts as
  // unreadable.
  if (error == std::errc() && stop == end) return last;
  // Overwriting the entry keeps the failure from recurring. Returning `now` makes the gap 0, so
  // this request is refused and the next can come three days on.
  Prefs::SetString(RateUs::RateUsDialoguePreferencesKey_LastShownTime, std::to_string(now));
  Log::Error("Failed to parse lastTimeShown!");
  return now;
}

// Launches the review flow once the store has made it ready.
class ReviewListener final : public NativeObject {
 public:
  // Keeps the manager, which is needed again when the answer arrives, after RequestReviewAndroid
  // has returned.
  explicit ReviewListener(NativeValue manager) : _manager(std::move(manager)) {}

  NativeValue Invoke(std::string_view method, const NativeArgs& args) override {
    // The argument of onReady is passed straight on to the launch. Other callbacks are only
    // logged, and must carry an argument too, since at(0) throws without one.
    if (method == "onReady") return _manager.Call("launchReviewFlow", args.at(0));
    Log::Info("{}", args.at(0).AsString());
    return {};
  }

 private:
  NativeValue _manager;
};

}  // namespace

void RateUs::OnStart() {
  // A later instance stops here, so it neither replaces the first nor is kept across scenes.
  if (instance) return;
  instance = this;
  Object().KeepAcrossScenes();
}

int RateUs::GetScore() const { return Prefs::GetInt(RateUsDialoguePreferencesKey_Score); }

void RateUs::SetScore(int score) { Prefs::SetInt(RateUsDialoguePreferencesKey_Score, score); }

void RateUs::IncreamentScore(int increment) {
  using Limits = std::numeric_limits<int>;
  // Added in 64 bits so that the sum cannot overflow before it is clamped: 2147483647 + 1 stays at
  // 2147483647.
  const std::int64_t score = std::int64_t{GetScore()} + increment;
  SetScore(static_cast<int>(std::clamp<std::int64_t>(score, Limits::min(), Limits::max())));
}

bool RateUs::GetRated() const { return Prefs::GetInt(RateUsDialoguePreferencesKey_Rated) == 1; }

void RateUs::SetRated(bool rated) { Prefs::SetInt(RateUsDialoguePreferencesKey_Rated, rated); }

void RateUs::ShowIfNeeded(int firstScore, int repeatedScore) {
  // With thresholds of 3 and 10, the first request comes at a score of 3. The score then starts
  // again from 0 and has to reach 10.
  if (GetScore() >= (GetRated() ? repeatedScore : firstScore)) ShowRateUsPopup(/*isCounter=*/true);
}

void RateUs::ShowRateUsPopup(bool isCounter) {
  Log::Info("ShowRateUsPopup is called");
  const std::int64_t now = WallClock::UnixSeconds();
  // Either way, or a clock that was once set ahead would put off every request.
  const double apart = std::abs(static_cast<double>(now) - static_cast<double>(LastShownTime(now)));
  if (apart < kSecondsBetweenRequests) {
    Log::Info("Short time Show Popup not shown");
    return;
  }
  // Recorded before the store is asked, so a request that fails or is put off still starts the
  // three-day wait and brings in the repeated threshold.
  Prefs::SetString(RateUsDialoguePreferencesKey_LastShownTime, std::to_string(now));
  SetRated(true);
  SetScore(0);
  Log::Info("Show Popup");

  if (Context::TargetStore() == Store::STORE_AMAZON) Run(RequestReviewAmazon(isCounter));
  if (Context::TargetStore() == Store::STORE_GOOGLE_PLAY) RequestReviewAndroid();
}

Routine RateUs::RequestReviewAmazon(bool isCounter) {
  // Nothing is awaited when the counter asks, so the alert is then built without a delay.
  if (!isCounter) co_await Seconds(1);
  const auto openStorePage = [] {
    MyNativeBindings::OpenURL("amzn://apps/android?p=" + std::string(AppIdentity::kPackageId));
  };
  Alert(RateUsLocalization::GetDefaultLanguageRateUsTitle(),
        RateUsLocalization::GetDefaultLanguageRateUsDescription())
      .SetPositiveButton(RateUsLocalization::GetDefaultLanguageRateUsNow(), openStorePage)
      .SetNegativeButton(RateUsLocalization::GetDefaultLanguageRateUsLater(), [] {})
      .Show();
}

void RateUs::RequestReviewAndroid() {
  try {
    const NativeValue manager = Android().New(Plugins::kReviewManager);
    // The answer comes later through the listener, so returning from here does not mean that
    // anything has been shown.
    manager.Call("requestReviewFlow", std::make_shared<ReviewListener>(manager));
  } catch (const BridgeError& error) {
    // A bridge failure ends here, so the game goes on without the review.
    Log::Warning("The review flow is not available: {}", error.what());
  }
}

}  // namespace Korrelo::Lumeta
