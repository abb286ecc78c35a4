/*
 * Plays one clip at a time: SetTrigger finds it by name, stops the routine that is playing and
 * runs Play on a copy.
 */
#include "engine/animator/clip_player.h"

#include <algorithm>

#include "engine/core/time.h"
#include "platform/base/faults.h"

namespace Korrelo {

void ClipPlayer::SetTrigger(std::string_view name) {
  const auto clip = std::ranges::find(clips, name, &Clip::name);
  if (clip == clips.end()) {
    ReportFaultOnce(Object().Name() + " has no clip " + std::string(name));
    return;
  }
  _playing.Stop();
  _playing = Run(Play(*clip));
}

Routine ClipPlayer::Play(Clip clip) {
  for (float time = 0; time < clip.seconds; time += Time::Delta()) {
    clip.pose(Object(), time / clip.seconds);
    co_await NextFrame();
  }
  // The loop ends before it poses 1. A clip of 0 s skips it, and so never divides by zero.
  clip.pose(Object(), 1);
}

}  // namespace Korrelo
