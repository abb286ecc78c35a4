#include "app/ui_components/picture_keeper.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/ui/ui_rect.h"

namespace Korrelo::Lumeta {

bool IsWithinReach(const UiRect& place) {
  if (!place.Object().IsActiveInTree()) return false;
  const Vec2 screen = Screen::Size();
  return Rect{-screen, 2.0f * screen}.Overlaps(place.ScreenBox());
}

void PictureKeeper::Keep(Picture picture, bool isShown) {
  _kept.push_back(std::make_shared<Kept>(
      Kept{.picture = std::move(picture), .isShown = isShown, .lastInReach = Time::RealNow()}));
}

void PictureKeeper::Clear() { _kept.clear(); }

void PictureKeeper::OnUpdate() {
  const double now = Time::RealNow();
  for (const std::shared_ptr<Kept>& kept : _kept) {
    if (kept->picture.isInReach()) {
      kept->lastInReach = now;
      if (!kept->isShown && !kept->isMaking && !kept->hasFailed) Run(Make(kept));
    } else if (kept->isShown && now - kept->lastInReach > kLingerSeconds) {
      kept->isShown = false;
      kept->picture.show({});
    }
  }
}

Task<> PictureKeeper::Make(std::shared_ptr<Kept> kept) {
  kept->isMaking = true;
  const Texture texture = co_await kept->picture.make();
  kept->isMaking = false;
  // A file that cannot be read now will not be read a frame later either.
  kept->hasFailed = !texture;
  // It may have been forgotten, or have gone out of reach, meanwhile.
  if (!texture || std::ranges::find(_kept, kept) == _kept.end()) co_return;
  if (Time::RealNow() - kept->lastInReach > kLingerSeconds) co_return;
  kept->isShown = true;
  kept->picture.show(texture);
}

}  // namespace Korrelo::Lumeta
