/*
 * Drives the shelf through its ways of loading items: once by the chosen test case after the
 * start, then by keys. SetUpItems records the scales before any loading begins, and RunTestCase
 * follows a frame later.
 */
#include "devtools/test_scenes/shelf_test.h"

#include "engine/async/waits.h"
#include "engine/input/input.h"

namespace Korrelo::Lumeta {

Routine ShelfTestGameController::SetUpItems() {
  for (const auto& item : items) {
    // Only x is read, so the scales are taken to be uniform.
    item->initScale = item->Object().Scale().x;
    item->finalScaleValue = item->finalTransform->Scale().x;
  }
  co_await NextFrame();
  Run(RunTestCase());
}

Routine ShelfTestGameController::RunTestCase() {
  using enum ShelftTestCase;
  co_await Seconds(0.1f);
  const bool shuffle =
      _shelfTestCase == TestRollInWithShuffling || _shelfTestCase == TestScaleInWithShuffling;
  // Rolling in takes all the items, scaling in only the first pair. TestScaleInWithShuffling thus
  // loads items 0 and 1, shuffled.
  if (_shelfTestCase == TestRollInWithoutShuffling || _shelfTestCase == TestRollInWithShuffling) {
    Run(shelfController->LoadRollInItems(items, shuffle));
  } else {
    Run(shelfController->LoadScaleInItems(PairFrom(0), shuffle));
  }
}

void ShelfTestGameController::OnUpdate() {
  constexpr bool kShuffle = false;
  if (Input::KeyPressed(Key{'Q'})) Run(shelfController->LoadRollInItems(PairFrom(0), kShuffle));
  // PairFrom(2) takes items 2 and 3, and its at() throws when there are fewer than four.
  if (Input::KeyPressed(Key{'W'})) Run(shelfController->LoadRollInItems(PairFrom(2), kShuffle));
  if (Input::KeyPressed(Key{'E'})) Run(shelfController->LoadScaleInItems(PairFrom(0), kShuffle));
  if (Input::KeyPressed(Key{'R'})) Run(shelfController->LoadScaleInItems(PairFrom(2), kShuffle));
}

}  // namespace Korrelo::Lumeta
