#include "engine/loop/engine.h"

#include "engine/async/worker.h"
#include "engine/audio/mixer.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/event_system.h"
#include "engine/input/focus.h"
#include "engine/input/input.h"
#include "engine/net/net.h"
#include "engine/particles/particle_emitter.h"
#include "engine/physics/physics.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/skeleton/skeletons.h"
#include "engine/tween/playback.h"
#include "engine/ui/layout.h"
#include "platform/base/heap.h"
#include "platform/device/clock.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/device/window.h"

namespace Korrelo::Engine {
namespace {

// What a scene frees between blocks that stay in use, the heap keeps until it is trimmed: two or
// three megabytes in a game's second round. Trimming takes about a millisecond.
constexpr int kFramesBetweenTrims = 600;

float unsteppedTime = 0;
bool isClosing = false;
int framesSinceTrim = 0;

void ChangeFocus(bool hasFocus) {
  World::AnnounceFocus(hasFocus);
  Input::focusChanged.Raise(hasFocus);
  // A phone may end an app in the background without notice.
  if (!hasFocus) TheDevice().preferences->Save();
}

void HandleWindowEvents() {
  Window& window = *TheDevice().window;
  const std::vector<WindowEvent> events = window.PollEvents();
  Input::BeginFrame(events, Vec2(window.ScreenSize()));
  for (const WindowEvent& event : events) {
    if (const auto* focus = std::get_if<FocusEvent>(&event)) ChangeFocus(focus->hasFocus);
    if (std::holds_alternative<CloseEvent>(event)) isClosing = true;
  }
}

void RunFixedSteps() {
  for (unsteppedTime += Time::Delta(); unsteppedTime >= Time::kFixedDelta;
       unsteppedTime -= Time::kFixedDelta) {
    World::FixedUpdate();
    Physics::Step(Time::kFixedDelta);
    Fiber::RunPhase(Phase::FixedStep);
  }
}

}  // namespace

void Start() { Random::Seed(TheDevice().clock->RandomSeed()); }

void RunFrame(float realDelta, Drawing drawing) {
  Time::BeginFrame(realDelta);

  HandleWindowEvents();
  EventSystem::Step();

  RunFixedSteps();

  World::StartPending();
  World::Update();

  Fiber::RunPhase(Phase::Update);
  Playback::AdvanceAll();
  Skeletons::AdvanceAll();
  ParticleEmitter::StepAll(Time::Delta());

  // What this frame made is set up before it is first drawn.
  World::StartPending();
  World::LateUpdate();
  Scenes::ApplyChanges();
  Layout::Step();
  Mixer::Step(realDelta);

  const bool draws = drawing == Drawing::Draw && !TheDevice().window->IsMinimised();
  if (draws) Rendering::DrawFrame();
  if (Scenes::IsLoading() && (!draws || Rendering::ArePicturesReady())) {
    if (draws) Rendering::TidyAfterLoad();
    Scenes::MarkReady();
  }
  if (++framesSinceTrim == kFramesBetweenTrims) {
    framesSinceTrim = 0;
    Heap::Trim();
  }

  Fiber::RunPhase(Phase::EndOfFrame);
}

bool IsClosing() { return isClosing; }

void Stop() {
  Net::BeginQuitting();
  World::AnnounceQuit();
  Scenes::UnloadAll();
  Fiber::DropAll();
  Playback::DropAll();
  Workers::WaitUntilIdle();
}

}  // namespace Korrelo::Engine
