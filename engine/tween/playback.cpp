/*
 * Keeps the list of running playbacks and moves them on once per AdvanceAll. Start puts a timeline
 * on the list and has the owner adopt it; from then on the list holds the playback, and callers
 * get a weak pointer. Being over is just a flag until the end of AdvanceAll, where finished
 * playbacks are removed.
 */
#include "engine/tween/playback.h"

#include <algorithm>
#include <vector>

#include "engine/core/time.h"
#include "engine/tween/timeline.h"
#include "platform/base/faults.h"

namespace Korrelo {
namespace {

// Callbacks may append to it, so loops that run them go by index.
std::vector<std::shared_ptr<Playback>> playing;

}  // namespace

std::weak_ptr<Playback> Playback::Start(Owner& owner, std::shared_ptr<Timeline> timeline) {
  playing.push_back(std::make_shared<Playback>(std::move(timeline)));
  owner.Adopt(playing.back());
  return playing.back();
}

void Playback::AdvanceAll() {
  // The count is taken before the loop, so playbacks appended by callbacks wait for the next call.
  for (std::size_t i = 0, count = playing.size(); i < count; ++i) playing[i]->Advance();
  std::erase_if(playing, [](const auto& playback) { return playback->IsOver(); });
}

void Playback::DropAll() { playing.clear(); }

bool Playback::IsOver() const { return _isOver || _timeline->IsDone(); }

bool Playback::Changes(const Tracked& target) const {
  return !IsOver() && _timeline->Changes(target.GetLifeline());
}

void Playback::Advance() {
  _time += _timeline->isInRealTime ? Time::RealDelta() : Time::Delta();
  Seek(static_cast<float>(_time));
}

void Playback::Kill(Finish finish) {
  // A playback killed from one of its own callbacks is already inside Seek, so it stops where it
  // is instead of seeking again. An endless one has no end to jump to.
  if (finish == Finish::Yes && !_isSeeking && _timeline->passes != kForever) {
    Seek(_timeline->Length());
  }
  _isOver = true;
}

void Playback::Seek(float time) {
  if (_timeline->HasLostTarget()) _isOver = true;
  if (IsOver()) return;
  _isSeeking = true;
  try {
    // _isOver doubles as the halt flag, so a Kill or Drop from inside a callback stops the
    // timeline midway.
    _timeline->Seek(time, _isOver);
  } catch (...) {
    ReportCurrentException("A tween");
    _isOver = true;
  }
  _isSeeking = false;
}

void KillTweens(const Tracked& target, Finish finish) {
  for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
    if (playing[i]->Changes(target)) playing[i]->Kill(finish);
  }
}

bool IsTweening(const Tracked& target) {
  return std::ranges::any_of(playing,
                             [&](const auto& playback) { return playback->Changes(target); });
}

}  // namespace Korrelo
