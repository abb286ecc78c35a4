/*
 * Plays a game by copying the hint hand. PlayToEnd alternates between WatchHand, which steps the
 * driver until a hint has come and gone, and Perform, which repeats that path with a finger. A
 * hint that starts off the screen can't be copied, so an item is nudged instead. Nudges use up
 * moves too, which bounds the whole run.
 */
#include "tools/players/hint_follower.h"

#include "engine/scene/find.h"
#include "gameplay/drag_drop/common_draggable_element.h"

namespace Korrelo::Lumeta {
namespace {

constexpr int kPatienceFrames = 45 * Driver::kFramesPerSecond;
constexpr int kMostMoves = 80;
constexpr float kTapTolerance = 10;  // Pixels.

// A missing, spriteless or disabled hand counts as fully faded, so WatchHand needs only the alpha
// to tell when a hint ends.
float HandAlpha(const Ref<SceneObject>& hand) {
  const auto* sprite = hand ? hand->GetInChildren<SpriteRenderer>() : nullptr;
  return sprite && sprite->IsActiveAndEnabled() ? sprite->Alpha() : 0;
}

}  // namespace

bool IsGameOver() { return FindObject("FinalPanel") != nullptr; }

std::optional<std::string> HintFollower::PlayToEnd() {
  for (int moves = 0; moves < kMostMoves; ++moves) {
    const std::optional<Move> move = WatchHand();
    // Asked before the move is looked at, because WatchHand gives nothing both when the pop-up
    // opens and when patience runs out.
    if (IsGameOver()) return std::nullopt;
    if (!move) return "no hint came after move " + std::to_string(moves);
    if (!IsOnScreen(move->to)) return "a hint led off the screen, to " + ToString(move->to);
    if (IsOnScreen(move->from)) {
      Perform(*move);
    } else {
      NudgeAnyItem();
    }
  }
  return "following the hints does not end the game";
}

std::optional<HintFollower::Move> HintFollower::WatchHand() {
  const Ref<SceneObject> hand = FindObject("HintHand", Search::IncludeInactive);
  const Ref<SceneObject> popup = FindObject("FinalPanel", Search::IncludeInactive);
  // A hint that is under way has a beginning that was not seen.
  bool wasHidden = false;
  bool wasClear = false;
  std::optional<Move> move;
  for (int frame = 0; frame < kPatienceFrames && popup && !popup->IsActive(); ++frame) {
    const float alpha = HandAlpha(hand);
    if (alpha == 0 && move) return move;
    wasHidden = wasHidden || alpha == 0;
    if (alpha > 0 && wasHidden) {
      const Vec2 fingertip = PixelOf(hand->Position());
      // The first fingertip seen stays the beginning, and the end follows the hand until it fades.
      move = {move ? move->from : fingertip, fingertip};
      if (alpha > 0.8f && !std::exchange(wasClear, true)) onHintShown();
    }
    _driver.Step();
  }
  return std::nullopt;
}

void HintFollower::Perform(const Move& move) {
  _fingers.Press(move.from);
  const bool isTap = Distance(move.from, move.to) < kTapTolerance;
  // Stops halfway, so that onHeld finds the item in the air. A hint whose ends are 6 pixels apart
  // is a tap, and the finger stays where it landed.
  if (!isTap) _fingers.Slide(Lerp(move.from, move.to, 0.5f), 15);
  _driver.Step(3);
  onHeld();
  if (!isTap) _fingers.Slide(move.to, 15);
  _driver.Step(3);
  _fingers.Lift();
}

// For a hint at an item that is still waiting under the shelf: lifting another one and letting go
// has the game choose anew.
void HintFollower::NudgeAnyItem() {
  for (const auto& item : FindAll<CommonDraggableElement>()) {
    const Vec2 point = PixelOf(item->Object().Position());
    if (item->IsInstalled() || !IsOnScreen(point)) continue;
    _fingers.Press(point);
    _driver.Step(6);
    _fingers.Lift();
    return;
  }
}

}  // namespace Korrelo::Lumeta
