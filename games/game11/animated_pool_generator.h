#pragma once

#include <vector>

#include "gameplay/runner/pool_generators.h"
#include "games/game11/table_controller.h"

namespace Korrelo::Lumeta {

// Opens the game: shows every item in its place, flies them into the cupboard in two groups, and
// then starts the spawner.
class AnimatedSinglePoolGenerator final : public SinglePoolGenerator {
 public:
  // Its first two compartments take the two groups.
  Ref<TableController> tableController;

  void InitializePool() override;

 private:
  using Group = std::vector<Ref<Draggable>>;

  Routine AnimationRoutine();
  Routine FlyRoutine(Group group, TableContainer container);
  void ShowInPlace(Draggable& draggable) const;

  std::vector<Ref<Slot>> _slots;
};

}  // namespace Korrelo::Lumeta
