/*
 * Grows, shrinks and pulses the objective pictures with tweens that are started but not awaited,
 * so callers must wait for FinalScaleDuration themselves.
 */
#include "games/game23/card_objectives.h"

#include "engine/tween/tween.h"

namespace Korrelo::Lumeta {

void CardObjectives::ShowObjectives(const Cards& cards) {
  for (std::size_t i = 0; i < cards.size(); ++i) {
    SpriteRenderer& objective = *_objectives.at(i);
    objective.SetSprite(cards[i]->GetSprite());
    Run(Tween::Scale(objective.Object(), _finalScale, _finalScaleDuration));
  }
}

void CardObjectives::HideObjectives() {
  for (const auto& objective : _objectives) {
    Run(Tween::Scale(objective->Object(), 0.0f, _finalScaleDuration));
  }
}

void CardObjectives::Pulse(int index) {
  constexpr float kHalfDuration = 0.1f;
  SceneObject& objective = _objectives.at(index)->Object();
  // Returns to _finalScale, not to the scale it began with, so a pulse that overlaps another still
  // ends at the right size.
  Run(Sequence()
          .Append(Tween::Scale(objective, objective.Scale() * 1.1f, kHalfDuration))
          .Append(Tween::Scale(objective, _finalScale, kHalfDuration)));
}

}  // namespace Korrelo::Lumeta
