/*
 * Builds the scope's container on first request, starts the entry points made from it, and ends
 * their tasks before the services go.
 */
#include "engine/inject/lifetime_scope.h"

#include "platform/base/faults.h"

namespace Korrelo {

Container& LifetimeScope::GetContainer() {
  if (!_container) {
    _container = std::make_unique<Container>(parent ? &parent->GetContainer() : nullptr);
    // The member is set first, so a call to GetContainer from inside Configure returns this
    // container instead of building another.
    Configure(*_container);
  }
  return *_container;
}

void LifetimeScope::OnCreate() {
  // The lists are dropped here: asking for them is what gets the entry points made before OnStart.
  GetContainer().ResolveAll<EntryPoint>();
  GetContainer().ResolveAll<AsyncEntryPoint>();
}

void LifetimeScope::OnStart() {
  for (EntryPoint* entry : GetContainer().ResolveAll<EntryPoint>()) {
    Guarded("An entry point", [entry] { entry->Start(); });
  }
  for (AsyncEntryPoint* entry : GetContainer().ResolveAll<AsyncEntryPoint>()) {
    Run(entry->StartAsync(_lifetime.Token()));
  }
}

void LifetimeScope::OnDestroy() {
  _lifetime.Cancel();
  // The tasks run inside the services.
  StopAllWork();
  _container.reset();
}

}  // namespace Korrelo
