/*
 * Works out whether a season has ended and remembers whether its pop-up was shown. The end date is
 * taken as local time and compared with the local clock. The shown mark is kept in Prefs under a
 * key that contains the theme key, so a new theme starts unmarked.
 */
#include "menu/theme/thematic_event_settings.h"

#include <fmt/core.h>

#include "engine/device/prefs.h"
#include "engine/device/wall_clock.h"

namespace Korrelo::Lumeta {

namespace chrono = std::chrono;

int ThematicEventSettings::SerializableDateTime::CurrentYear() {
  const chrono::year_month_day today(chrono::floor<chrono::days>(WallClock::LocalNow()));
  return static_cast<int>(today.year());
}

chrono::local_seconds ThematicEventSettings::SerializableDateTime::GetDateTime() const {
  return chrono::local_days(chrono::year(_year) / _month / _day) + chrono::hours(_hour) +
         chrono::minutes(_minute);
}

std::string ThematicEventSettings::SerializableDateTime::ToString() const {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:00", _year, _month, _day, _hour, _minute);
}

bool ThematicEventSettings::IsOverByTime() const {
  // The end itself counts as over: with an end at 18:30, 18:29:59 is still within the season and
  // 18:30:00 is not.
  return _isDisableEventByDate &&
         chrono::floor<chrono::seconds>(WallClock::LocalNow()) >= GetEndDateTime();
}

bool ThematicEventSettings::IsPopUpHasBeenShownAtLeastOnce() const {
  return Prefs::Has(ShownKey());
}

void ThematicEventSettings::SaveAsShownAtLeastOnce() const { Prefs::SetInt(ShownKey(), 1); }

std::shared_ptr<const ThematicEventSettings> CurrentThematicEvent() {
  // The default end is 1 January of the current year at 00:00, which has already come, so
  // IsOverByTime is true.
  return std::make_shared<ThematicEventSettings>();
}

}  // namespace Korrelo::Lumeta
