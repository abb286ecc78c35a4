#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace Korrelo {

// Something that goes on over frames: a routine, a task, a tween.
class Work {
 public:
  virtual ~Work() = default;
  // Ends it where it is. None of its callbacks runs afterwards.
  virtual void Drop() = 0;
  virtual bool IsRoutine() const { return false; }
};

// Whatever runs later has an owner, and ends with it. Scenes, objects and components are owners;
// a plain service class becomes one by deriving from this, or by holding one.
class Owner : public Tracked {
 public:
  ~Owner() override;

  // Starts a routine, a task or a tween, and gives a handle to stop it or wait for it.
  template <class Startable>
  auto Run(Startable work) {
    return std::move(work).StartOn(*this);
  }

  // A routine that stops itself so goes on to its next co_await.
  void StopRoutines();
  // Routines, tasks and tweens.
  void StopAllWork();

  // For the kinds of work themselves.
  void Adopt(std::weak_ptr<Work> work);
  virtual bool CanRunRoutines() const { return true; }

 private:
  std::vector<std::weak_ptr<Work>> _work;
};

}  // namespace Korrelo
