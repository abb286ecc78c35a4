#pragma once

#include <memory>
#include <vector>

#include "app/variables/events.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

class GameEventListener;

// Connects the components that give a notice with those that react to it. They all share it.
class GameEvent {
 public:
  virtual ~GameEvent() = default;

  // The listener that came last is called first.
  void Invoke();
  virtual void AddListener(GameEventListener& listener);
  virtual void RemoveListener(GameEventListener& listener);

 private:
  bool Has(const Ref<GameEventListener>& listener) const;

  std::vector<Ref<GameEventListener>> _eventListeners;
};

// Listens while it is enabled.
class GameEventListener : public Component {
 public:
  explicit GameEventListener(std::shared_ptr<GameEvent> event = {}) : _event(std::move(event)) {}

  void OnEventInvoked() { _response.Raise(); }

  std::shared_ptr<GameEvent> _event;
  CustomEvent _response;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Korrelo::Lumeta
