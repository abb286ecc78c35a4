/*
 * Runs coroutines as fibers. Start puts one in the shared list and runs it up to its first wait;
 * after that RunPhase polls the list, and Resume carries on those whose wait is over. The calls
 * that await each other form a chain of frames, with _current the innermost.
 */
#include "engine/async/fiber.h"

#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "platform/base/faults.h"

namespace Korrelo {
namespace {

std::vector<std::shared_ptr<Fiber>> fibers;
std::int64_t pass = 0;

}  // namespace

void Wait::Park(CoroutineFrame& frame) {
  frame.fiber->_wait = this;
  frame.fiber->_parkedInFrame = Time::Frame();
  frame.fiber->_parkedInPass = pass;
}

std::weak_ptr<Fiber> Fiber::Start(Owner& owner, CoroutineFrame& root, bool isRoutine) {
  // Made before the test, so that on a refusal its destructor destroys the coroutine.
  const auto fiber = std::make_shared<Fiber>(root, isRoutine);
  if (root.self.IsCancelled() || (isRoutine && !owner.CanRunRoutines())) return {};
  owner.Adopt(fiber);
  fibers.push_back(fiber);
  fiber->Resume();
  return fiber;
}

void Fiber::RunPhase(Phase phase) {
  ++pass;
  // By index: a resumed coroutine may start others.
  for (std::size_t i = 0; i < fibers.size(); ++i) fibers[i]->Poll(phase);
  std::erase_if(fibers, [](const auto& fiber) { return fiber->IsOver(); });
}

void Fiber::DropAll() {
  // Destroying a coroutine may start others, so this repeats until none are left.
  while (!fibers.empty()) {
    for (const auto& fiber : std::exchange(fibers, {})) fiber->Drop();
  }
}

Fiber::Fiber(CoroutineFrame& root, bool isRoutine)
    : _root(&root), _current(&root), _isRoutine(isRoutine) {
  root.fiber = this;
}

Fiber::~Fiber() { Release(); }

void Fiber::Drop() {
  _isOver = true;
  // A coroutine must not be destroyed while it runs; Resume releases a busy fiber when it gets
  // back control.
  if (!_isBusy) Release();
}

void Fiber::Call(CoroutineFrame& callee) {
  callee.fiber = this;
  callee.caller = std::exchange(_current, &callee);
}

bool Fiber::IsDue(Phase phase) const {
  // No wait is asked in the pass it began in. One that parks for Update during the fixed step of
  // frame 10 is first asked in frame 11.
  if (_isOver || _wait->_phase != phase || _parkedInPass == pass) return false;
  return phase != Phase::Update || _parkedInFrame != Time::Frame();
}

void Fiber::Poll(Phase phase) {
  if (!IsDue(phase)) return;
  bool goesOn = false;
  _isBusy = true;
  try {
    goesOn = AbandonOrphanedCalls() || _wait->_token.IsCancelled() || _wait->IsOver();
  } catch (...) {
    ReportCurrentException("The condition of a wait");
    _isOver = true;
  }
  _isBusy = false;
  if (goesOn || _isOver) Resume();
}

// A member coroutine whose object has gone must not go on. Its caller sees it as cancelled.
bool Fiber::AbandonOrphanedCalls() {
  CoroutineFrame* orphan = nullptr;
  // Goes on to the root to find the outermost orphan. If A awaits B, B awaits C and B's object is
  // gone, A gets the exception and C never goes on.
  for (CoroutineFrame* frame = _current; frame; frame = frame->caller) {
    if (frame->self.IsCancelled()) orphan = frame;
  }
  if (!orphan) return false;
  orphan->error = std::make_exception_ptr(Cancelled());
  _current = orphan->caller;
  if (!_current) _isOver = true;
  return true;
}

void Fiber::Resume() {
  _isBusy = true;
  _wait = nullptr;
  while (!_isOver && !_wait) {
    AbandonOrphanedCalls();
    if (_isOver) break;
    CoroutineFrame& frame = *_current;
    frame.handle.resume();
    // Not done means that it has parked, which ends the loop, or has called another, which is now
    // _current.
    if (!frame.handle.done()) continue;
    _current = frame.caller;
    if (!_current) {
      ReportError();
      _isOver = true;
    }
  }
  _isBusy = false;
  if (_isOver) Release();
}

void Fiber::ReportError() const {
  try {
    if (_root->error) std::rethrow_exception(_root->error);
  } catch (const Cancelled&) {  // NOLINT(bugprone-empty-catch)
    // Cancelling is one of the ordinary ways to end.
  } catch (...) {
    ReportCurrentException(_isRoutine ? "A routine" : "A task");
  }
}

// Each frame holds the one it awaits, so destroying the root unwinds the whole chain.
void Fiber::Release() {
  _isOver = true;
  if (CoroutineFrame* root = std::exchange(_root, nullptr)) root->handle.destroy();
}

}  // namespace Korrelo
