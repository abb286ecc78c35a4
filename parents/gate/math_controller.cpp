/*
 * Runs the gate's sum on text objects that the pop-up's builder supplies. GenerateMathTask draws
 * two numbers and keeps the callback, Input collects digits, and CheckAnswer reports to the
 * callback once there is a verdict. ClearTask drops that callback, so a new task has to be
 * generated before answers count again. The remaining methods animate the pieces and the cursor of
 * the slot that is to be filled next.
 */
#include "parents/gate/math_controller.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kBlinkTime = 0.2f;
constexpr float kPieceTime = 0.2f;
constexpr float kPieceInterval = 0.1f;

struct Sum {
  int left;
  int right;
};

// Neither kind needs a carry, and the answer always has two digits.
Sum DrawSum(bool isDifficult) {
  // The split shares out the tens: the left number gets at most split, the right one at most 9 -
  // split, so together they stay within 9. With a split of 5, 34 + 20 = 54 is possible. An easy
  // sum is a round number and a single digit, such as 60 + 7.
  const int split = Random::Range(1, 8);
  const int leftTens = Random::Range(1, split);
  const int leftUnits = Random::Range(1, 9);
  const int rightTens = Random::Range(1, 9 - split);
  const int easyTens = Random::Range(2, 8);
  const int easyUnits = Random::Range(1, 9);
  if (isDifficult) return {leftTens * 10 + leftUnits, rightTens * 10};
  return {easyTens * 10, easyUnits};
}

}  // namespace

void MathController::GenerateMathTask(std::function<void(bool)> onMathCompleted, bool isDifficult) {
  OnMathCompleted = std::move(onMathCompleted);
  const Sum sum = DrawSum(isDifficult);
  _leftNumber = sum.left;
  _rightNumber = sum.right;
  Write(kLeftTens, std::to_string(sum.left / 10));
  Write(kLeftUnits, std::to_string(sum.left % 10));
  Write(kRightTens, std::to_string(sum.right / 10));
  Write(kRightUnits, std::to_string(sum.right % 10));
  // For 60 + 7 the right number would read 07, so its tens are switched off. A later difficult sum
  // switches them on again.
  _numbersText[kRightTens]->Object().SetActive(sum.right >= 10);
  ClearAnswer();
}

// For the answer 47, the key 4 fills the tens, sets hasInput and moves the cursor on. The key 7
// then makes 4 * 10 + 7, clears hasInput and stops the cursor.
void MathController::Input(int digit) {
  // A leading 0 gives way to the next key.
  hasInput = input == kNothing || input == 0;
  if (hasInput) {
    input = digit;
    Write(kAnswerTens, std::to_string(digit));
    BlinkAt(kAnswerUnits);
  } else {
    input = input * 10 + digit;
    Write(kAnswerUnits, std::to_string(digit));
    StopCursors();
  }
  CheckAnswer(input);
}

void MathController::CheckAnswer(int value) {
  const bool isRight = value == _leftNumber + _rightNumber;
  // A lone digit, or a 0 that waits to be replaced, gets no verdict.
  const bool hasTwoDigits = value >= 10 && value <= 99;
  if (OnMathCompleted && (isRight || hasTwoDigits)) OnMathCompleted(isRight);
}

// The sum and the callback stay, so the same task can be answered again.
void MathController::ClearAnswer() {
  input = kNothing;
  hasInput = false;
  Write(kAnswerTens, "");
  Write(kAnswerUnits, "");
  BlinkAt(kAnswerTens);
}

void MathController::ClearTask() {
  OnMathCompleted = {};
  for (const Ref<Text>& piece : _mathProblemText) {
    Run(Tween::Fade(*piece, 0, kPieceTime));
    Run(Tween::Scale(piece->Object(), 0, kPieceTime).Eased(Ease::InBack));
  }
  StopCursors();
}

// Expects the new task to be written already, while the pieces are still shrunk. The answer slots
// are empty, so they take their full scale without a wait. The other six take 0.1 seconds each,
// which makes 0.3 + 0.6 + 0.1 = 1 second in all.
Task<> MathController::ShowTaskAgain() {
  co_await Seconds(0.3f);
  for (const Ref<Text>& piece : _mathProblemText) {
    Run(Tween::Fade(*piece, 1, kPieceTime));
    if (piece == _numbersText[kAnswerTens] || piece == _numbersText[kAnswerUnits]) {
      piece->Object().SetScale(1);
    } else {
      Run(Tween::Scale(piece->Object(), 1, kPieceTime));
      co_await Seconds(kPieceInterval);
    }
  }
  co_await Seconds(kPieceInterval);
}

void MathController::ShowTaskAtOnce() {
  for (const Ref<Text>& piece : _mathProblemText) {
    // The fade runs on the text and the scaling on its object, so each has to be stopped by
    // itself. A tween left running would shrink the piece again.
    KillTweens(*piece);
    KillTweens(piece->Object());
    piece->SetAlpha(1);
    piece->Object().SetScale(1);
  }
}

void MathController::Celebrate() {
  for (const Ref<Text>& piece : _mathProblemText) {
    Run(Sequence()
            .Append(Tween::Scale(piece->Object(), 1.1f, 0.25f).Eased(Ease::InBack))
            .Append(Tween::Scale(piece->Object(), 1, 0.25f).Eased(Ease::OutBack)));
  }
}

void MathController::StopCursors() {
  // The tween goes first, or it would write its own alpha over the transparent colour.
  for (const Slot slot : {kAnswerTens, kAnswerUnits}) {
    KillTweens(CursorOf(slot));
    CursorOf(slot).SetColor(_mathColor.WithAlpha(0));
  }
}

void MathController::BlinkAt(Slot slot) {
  // Stopping both cursors first keeps it to one blinking slot.
  StopCursors();
  activeCursor = CursorOf(slot);
  Run(Sequence()
          .Append(Tween::Fade(*activeCursor, 1, kBlinkTime).Eased(Ease::InOutSine))
          .AppendInterval(kBlinkTime)
          .Append(Tween::Fade(*activeCursor, 0, kBlinkTime).Eased(Ease::InOutSine))
          // A step of the cursor's, not a pause: a sequence is killed only with a step still to
          // end.
          .Append(Tween::Fade(*activeCursor, 0, kBlinkTime))
          .Looped(kForever));
}

void MathController::Write(Slot slot, std::string digit) {
  _numbersText[slot]->SetText(std::move(digit));
  _numbersText[slot]->SetNativeSize();
}

Text& MathController::CursorOf(Slot slot) const {
  return _numbersText[slot]->Object().Child(0).Require<Text>();
}

}  // namespace Korrelo::Lumeta
