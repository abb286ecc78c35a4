#include "tools/monkey/minder.h"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/input/pointers.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "gameplay/props/neutral_objects.h"
#include "gameplay/props/neutral_raycaster.h"
#include "menu/main_menu/main_menu_controller.h"
#include "parents/gate/parental_gate_math.h"
#include "platform/base/faults.h"
#include "platform/desktop/desktop_device.h"
#include "tools/drive/sighting.h"
#include "tools/monkey/targets.h"

namespace Korrelo::Lumeta {
namespace {

// Looking for a pop-up takes as long as several frames.
constexpr int kFramesBetweenLooks = 30;

// Each is known by one of its buttons.
constexpr std::pair<const char*, const char*> kPopups[] = {{"GateClose", "the gate"},
                                                           {"QuitDecline", "the quit pop-up"},
                                                           {"UpdateNow", "the update pop-up"},
                                                           {"AlertPositive", "an alert"}};

std::string NumberAtGate(const std::string& name) {
  const auto digit = [&](const char* place) {
    return Sight(*FindObject(name + place, Search::IncludeInactive)).text;
  };
  return digit("Tens") + digit("Units");
}

bool IsForParents(const std::string& scene) { return scene.ends_with("ForParents"); }

bool LeadsOutOfTheApp(const std::string& kind) {
  return kind == "url" || kind == "launch" || kind == "settings" || kind == "share";
}

// Every id that a finger or a mouse button of the monkey, the toddler or the guide may have.
constexpr int kLowestPointer = -3;
constexpr int kHighestPointer = 32;

std::string Beneath(const ModalLayer& layer, const std::string& what) {
  return what + " beneath " + layer.Object().Name();
}

// Whether the finger that lands in this frame is where the props' raycaster would take it to set
// the prop off. A prop may also hop by itself, as a shoe does after its twin has been put beside
// it.
bool IsUnderALandingFinger(const NeutralObject& prop) {
  const Camera* camera = Camera::Main();
  const NeutralRaycaster* raycaster = NeutralRaycaster::Instance.Get();
  if (!Input::PointerPressed() || !camera || !raycaster) return false;
  const Vec2 point = camera->ScreenToWorld(Input::PointerPosition());
  return std::ranges::any_of(Physics::CollidersWithin(point, raycaster->raycastRadius),
                             [&prop](const Collider* collider) {
                               return collider->Object().Get<NeutralObject>() == &prop;
                             });
}

// Of the scroll of the menu's games, when it is shown.
std::optional<float> ScrollVelocity() {
  const MainMenuController* menu = MainMenuController::Instance.Get();
  return menu && menu->IsActiveAndEnabled() ? std::optional(menu->ScrollVelocity()) : std::nullopt;
}

// What the velocity is after a frame of inertia alone, of none, or of a stop (the back key).
bool IsCoasting(float before, float after) {
  const auto isNear = [](float a, float b) { return std::abs(a - b) <= 1e-4f * std::abs(b); };
  const float damping = MainMenuController::Instance->inertiaDamping;
  return after == 0 || isNear(after, before) || isNear(after, before * damping);
}

}  // namespace

std::string GateAnswer() {
  return std::to_string(std::stoi(NumberAtGate("GateLeft")) + std::stoi(NumberAtGate("GateRight")));
}

Minder::Minder(Driver& driver, Tally& tally) : _driver(driver), _tally(tally) {
  _driver.afterFrame = [this] { CheckFrame(); };
  Scenes::loaded.Subscribe(*this, [this](Scene& scene) {
    ++_scenesLoaded;
    // What went out earlier in this frame belongs to the scene that was left.
    Guarded("The scene before " + scene.Name(), [this] { CheckOutbox(); });
    if (!IsForParents(scene.Name())) _isGrownUp = false;
  });
}

Minder::~Minder() { _driver.afterFrame = nullptr; }

void Minder::CheckFrame() {
  ++_frames;
  if (FaultCount() > 0) throw std::runtime_error("a fault was reported");
  CheckGate();
  CheckOutbox();
  CheckBeneath();
  NoteTime();
  Mixer::TakeStarted();
}

void Minder::CheckGate() {
  const bool isSolved = ParentalGateMath::IsShown() && NumberAtGate("GateAnswer") == GateAnswer();
  if (isSolved && !_wasSumSolved) {
    ++_tally["gate passed"];
    _isGrownUp = true;
  }
  _wasSumSolved = isSolved;
  if (IsForParents(Scenes::Active().Name()) && !_isGrownUp) {
    throw std::runtime_error("the parents' area is open, though the gate was not passed");
  }
}

void Minder::CheckOutbox() {
  for (const OutboxEntry& entry : _driver.GetDevice().services.GetOutbox().Take()) {
    ++_tally["handed to the device: " + entry.kind];
    if (LeadsOutOfTheApp(entry.kind) && !_isGrownUp) {
      throw std::runtime_error("\"" + entry.kind + "\" went out, though the gate was not passed");
    }
  }
}

// Only a layer that was up through the whole frame is asked about: one that comes up or goes may
// follow from a touch below it in that frame.
void Minder::CheckBeneath() {
  const Ref<ModalLayer> layer = ModalLayer::Top();
  const bool isChecked = layer && layer == _layer;
  _layer = layer;
  if (!layer) return;
  const SceneObject& on = layer->Object();
  if (isChecked) ++_tally["frames under a modal layer"];

  for (int id = kLowestPointer; id <= kHighestPointer && isChecked; ++id) {
    const PointerEvent* pointer = Pointers::Find(id);
    if (!pointer) continue;
    for (const Ref<SceneObject>& taker : {pointer->pressed, pointer->dragged}) {
      if (taker && !taker->IsWithin(on)) {
        throw std::runtime_error(Beneath(*layer, "\"" + taker->Name() + "\" took a press"));
      }
    }
  }

  std::set<const Component*> playing;
  for (const auto& prop : FindAll<NeutralObject>()) {
    if (!prop->IsBehaviourActive()) continue;
    playing.insert(prop.Get());
    if (isChecked && !_playingProps.contains(prop.Get()) && IsUnderALandingFinger(*prop)) {
      throw std::runtime_error(Beneath(*layer, "\"" + prop->Object().Name() + "\" was set off"));
    }
  }
  _playingProps = std::move(playing);

  const std::optional<float> velocity = ScrollVelocity();
  if (isChecked && velocity && _scrollVelocity && !IsCoasting(*_scrollVelocity, *velocity)) {
    throw std::runtime_error(Beneath(*layer, "the menu scrolled"));
  }
  _scrollVelocity = velocity;
}

void Minder::NoteTime() {
  constexpr double kFrame = 1.0 / Driver::kFramesPerSecond;
  _tally["seconds in " + Scenes::Active().Name()] += kFrame;
  if (_frames % kFramesBetweenLooks != 0) return;
  for (const auto& [button, popup] : kPopups) {
    if (!Targets::Named(button)) continue;
    _tally[std::string("seconds in ") + popup] += kFramesBetweenLooks * kFrame;
  }
}

}  // namespace Korrelo::Lumeta
