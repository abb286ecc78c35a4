#include "engine/core/owner.h"

namespace Korrelo {

Owner::~Owner() {
  EndLife();
  StopAllWork();
}

void Owner::StopRoutines() {
  // A copy: what a dropped routine held may start more work as it is destroyed.
  for (const auto& held : std::vector(_work)) {
    if (const auto work = held.lock(); work && work->IsRoutine()) work->Drop();
  }
}

void Owner::StopAllWork() {
  while (!_work.empty()) {
    for (const auto& held : std::exchange(_work, {})) {
      if (const auto work = held.lock()) work->Drop();
    }
  }
}

void Owner::Adopt(std::weak_ptr<Work> work) {
  if (_work.size() == _work.capacity()) {
    std::erase_if(_work, [](const auto& held) { return held.expired(); });
  }
  _work.push_back(std::move(work));
}

}  // namespace Korrelo
