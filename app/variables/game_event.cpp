/*
 * Passes a notice on to the listeners that have signed up by being enabled, and drops them when
 * they are disabled.
 */
#include "app/variables/game_event.h"

#include <algorithm>

namespace Korrelo::Lumeta {

void GameEvent::Invoke() {
  // A copy, since a response may switch listeners on and off.
  for (const auto& listener : std::vector(_eventListeners.rbegin(), _eventListeners.rend())) {
    // One that an earlier response switched off is skipped, and one switched on waits for the next
    // Invoke.
    if (listener && Has(listener)) listener->OnEventInvoked();
  }
}

void GameEvent::AddListener(GameEventListener& listener) {
  // A listener that stood in the list twice would be called twice.
  if (!Has(listener)) _eventListeners.emplace_back(listener);
}

void GameEvent::RemoveListener(GameEventListener& listener) {
  std::erase(_eventListeners, Ref(listener));
}

bool GameEvent::Has(const Ref<GameEventListener>& listener) const {
  return std::ranges::find(_eventListeners, listener) != _eventListeners.end();
}

void GameEventListener::OnEnable() {
  if (_event) _event->AddListener(*this);
}

void GameEventListener::OnDisable() {
  if (_event) _event->RemoveListener(*this);
}

}  // namespace Korrelo::Lumeta
