/*
 * Acts once at start, and only on a screen at least as wide as the threshold: it replaces either x
 * alone or both anchors and position.
 */
#include "games/game28/place_into_position.h"

#include "app/screen/screen_utils.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void PlaceIntoPosition::OnStart() {
  if (ScreenUtils::ScreenWidthUI() < _screenWidth) return;
  if (_isToMovePostionUsed) return _uiObjectPosition->SetAnchoredX(_moveToPositionX);
  Log::Info("Checking WIDTH");
  _uiObjectPosition->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  _uiObjectPosition->SetAnchoredPosition(_finalPosition);
}

}  // namespace Korrelo::Lumeta
