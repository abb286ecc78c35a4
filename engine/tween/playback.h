#pragma once

#include <memory>

#include "engine/tween/tween.h"

namespace Korrelo {

// A timeline that is being played on an owner.
class Playback final : public Work {
 public:
  static std::weak_ptr<Playback> Start(Owner& owner, std::shared_ptr<Timeline> timeline);
  // For the frame loop. A tween started by another's callback begins in the next frame.
  static void AdvanceAll();
  static void DropAll();

  explicit Playback(std::shared_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

  void Drop() override { _isOver = true; }
  void Kill(Finish finish);
  bool IsOver() const;
  bool Changes(const Tracked& target) const;

 private:
  void Advance();
  void Seek(float time);

  std::shared_ptr<Timeline> _timeline;
  double _time = 0;
  bool _isSeeking = false;
  bool _isOver = false;
};

}  // namespace Korrelo
