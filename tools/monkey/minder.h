#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/core/owner.h"
#include "engine/input/modal_layer.h"
#include "tools/drive/driver.h"

namespace Korrelo::Lumeta {

// What happened how often, such as "gate passed", and "seconds in" each scene and pop-up.
using Tally = std::map<std::string, double>;

// The answer to the sum that the parental gate shows.
std::string GateAnswer();

// Looks at every frame of a driver's run, and throws std::runtime_error out of the frame that
// brings a fault, lets a child out of the app, or lets something beneath a modal layer answer a
// touch: a press, a prop, or the menu's scroll. A sum solved at the gate counts until the next
// scene that is not one of the parents'.
class Minder : public Owner {
 public:
  Minder(Driver& driver, Tally& tally);
  ~Minder() override;

  int Frames() const { return _frames; }
  int ScenesLoaded() const { return _scenesLoaded; }

 private:
  void CheckFrame();
  void CheckGate();
  void CheckOutbox();
  void CheckBeneath();
  void NoteTime();

  Driver& _driver;
  Tally& _tally;
  int _frames = 0;
  int _scenesLoaded = 0;
  bool _wasSumSolved = false;
  bool _isGrownUp = false;
  // As they were at the end of the frame before, while a layer was up.
  Ref<ModalLayer> _layer;
  std::set<const Component*> _playingProps;
  std::optional<float> _scrollVelocity;
};

}  // namespace Korrelo::Lumeta
