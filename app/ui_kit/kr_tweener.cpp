/*
 * Shows and hides items by tweening their scale or their place, and shuffles a list by moving its
 * items in pairs. The item itself runs its show or hide, and a hide makes it inactive at the end.
 * The owner runs the shuffle, one step after another.
 */
#include "app/ui_kit/kr_tweener.h"

#include "app/shuffle/shuffle.h"
#include "engine/ui/ui_tween.h"

namespace KorreloUtils::KRToolkitUtilities::ScreenUtils {
namespace {

using namespace Korrelo;

constexpr float kSeconds = 0.3f;

Task<> SwapPlaces(KRTweener::Items* items, int count, float duration, Ease ease) {
  for (int step = 0; step < count; ++step) {
    Lumeta::Collections::Shuffle(*items);
    // As one sequence, so that the next step starts from where the items really arrive.
    Sequence swaps;
    swaps.AppendInterval(duration);
    // Of five items, 0 and 1 swap, 2 and 3 swap, and 4 stays for this step.
    for (std::size_t i = 0; i + 1 < items->size(); i += 2) {
      SceneObject& first = *(*items)[i];
      SceneObject& second = *(*items)[i + 1];
      // Both targets are read before the sequence runs, so each item gets the other's old place.
      swaps.Insert(0, Tween::MoveLocal(first, second.LocalPosition(), duration).Eased(ease));
      swaps.Insert(0, Tween::MoveLocal(second, first.LocalPosition(), duration).Eased(ease));
    }
    co_await swaps;
  }
}

}  // namespace

void KRTweener::ShowWithScale(SceneObject& item) {
  item.SetScale(0);
  item.SetActive(true);
  KillTweens(item, Finish::Yes);
  item.Run(Tween::Scale(item, 1, kSeconds).Eased(Ease::OutSine));
}

void KRTweener::HideWithScale(SceneObject& item) {
  KillTweens(item, Finish::Yes);
  item.Run(Tween::Scale(item, 0, kSeconds).Eased(Ease::InSine).OnComplete([&item] {
    // Back to full size while going inactive, so that a plain SetActive(true) shows it whole.
    item.SetScale(1);
    item.SetActive(false);
  }));
}

void KRTweener::ShowWithSlide(SceneObject& item) {
  auto& rect = item.Require<UiRect>();
  rect.SetAnchoredPosition({-rect.Width(), 0});
  item.SetActive(true);
  KillTweens(item, Finish::Yes);
  item.Run(UiTween::MoveX(rect, 0, kSeconds).Eased(Ease::OutSine));
}

void KRTweener::HideWithSlide(SceneObject& item) {
  auto& rect = item.Require<UiRect>();
  item.SetActive(true);
  KillTweens(item, Finish::Yes);
  item.Run(UiTween::MoveX(rect, -rect.Width(), kSeconds).Eased(Ease::InSine).OnComplete([&item] {
    item.SetActive(false);
  }));
}

void KRTweener::ShuffleAnimation(Owner& owner, Items& items, int count, float duration, Ease ease) {
  owner.Run(SwapPlaces(&items, count, duration, ease));
}

}  // namespace KorreloUtils::KRToolkitUtilities::ScreenUtils
