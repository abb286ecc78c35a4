#include "tools/monkey/minder.h"

#include <stdexcept>

#include "engine/audio/mixer.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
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
