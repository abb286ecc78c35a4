/*
 * Puts a toy's parts into random order, in place.
 */
#include "games/game24/iteration.h"

#include "app/shuffle/shuffle.h"

namespace Korrelo::Lumeta::Game24 {

void Iteration::Shuffle() { ListExtension::Shuffle(_iterations); }

}  // namespace Korrelo::Lumeta::Game24
