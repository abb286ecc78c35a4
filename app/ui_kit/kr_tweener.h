#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace KorreloUtils::KRToolkitUtilities::ScreenUtils {

// Ways to show and hide an item of the UI. Each first finishes the item's running tweens, so a show
// in the middle of a hide leaves the item inactive.
class KRTweener {
 public:
  using SceneObject = Korrelo::SceneObject;
  using Items = std::vector<Korrelo::Ref<SceneObject>>;

  static void ShowWithScale(SceneObject& item);
  static void HideWithScale(SceneObject& item);
  // From and to the left, by the item's own width.
  static void ShowWithSlide(SceneObject& item);
  static void HideWithSlide(SceneObject& item);

  // `count` times over, shuffles the list and has its pairs change places. The list must live as
  // long as the owner.
  static void ShuffleAnimation(Korrelo::Owner& owner, Items& items, int count, float duration,
                               Korrelo::Ease ease);
};

}  // namespace KorreloUtils::KRToolkitUtilities::ScreenUtils

namespace Korrelo::Lumeta {

using ::KorreloUtils::KRToolkitUtilities::ScreenUtils::KRTweener;

}  // namespace Korrelo::Lumeta
