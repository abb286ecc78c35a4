#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "platform/base/color.h"

namespace Korrelo {
class Text;
}

namespace Korrelo::Lumeta {

// The gate's sum: draws it, shows it, and checks what is typed.
class MathController : public Component {
 public:
  // The places of _numbersText.
  enum Slot { kLeftTens, kLeftUnits, kRightTens, kRightUnits, kAnswerTens, kAnswerUnits, kSlots };

  // `onMathCompleted` is told whether the answer is right, once it has two digits.
  void GenerateMathTask(std::function<void(bool)> onMathCompleted, bool isDifficult);
  void Input(int digit);
  void CheckAnswer(int value);
  void ClearAnswer();

  // Shrinks the sum away.
  void ClearTask();
  // Both bring it back: piece by piece, or without a trace of what it was doing.
  Task<> ShowTaskAgain();
  void ShowTaskAtOnce();
  void Celebrate();
  void StopCursors();

  // All that is written, from the left. The last two are the answer's slots.
  std::vector<Ref<Text>> _mathProblemText;
  // An answer slot's first child is its cursor.
  std::array<Ref<Text>, kSlots> _numbersText;
  Color _mathColor;

  // Exactly one digit has been typed.
  bool hasInput = false;

 private:
  static constexpr int kNothing = -1;

  void Write(Slot slot, std::string digit);
  Text& CursorOf(Slot slot) const;
  void BlinkAt(Slot slot);

  Ref<Text> activeCursor;
  int _leftNumber = 0;
  int _rightNumber = 0;
  std::function<void(bool)> OnMathCompleted;
  int input = kNothing;
};

}  // namespace Korrelo::Lumeta
