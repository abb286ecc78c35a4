/*
 * Hands the same Time::Delta() to each puppet in the two rosters, scene skeletons first, then
 * those on canvases.
 */
#include "engine/skeleton/skeletons.h"

#include "engine/core/roster.h"
#include "engine/core/time.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/ui_skeleton.h"

namespace Korrelo::Skeletons {

void AdvanceAll() {
  const auto advance = [](Puppet& puppet) { puppet.Advance(Time::Delta()); };
  Roster<Skeleton>::ForEach(advance);
  Roster<UiSkeleton>::ForEach(advance);
}

}  // namespace Korrelo::Skeletons
