/*
 * Finds services by their run-time type, makes them when first needed and takes them down in
 * reverse. Last searches from the newest registration to the oldest, and As makes the instance and
 * casts it to the type asked for. The list of made services sets the order of the teardown.
 */
#include "engine/inject/container.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/base/faults.h"

namespace Korrelo {

// Last made first, so that each service can still use those it was given.
Container::~Container() {
  const std::vector<Service*> newestFirst(_made.rbegin(), _made.rend());
  for (Service* service : newestFirst) {
    // Each is made already: nothing here may make one, nor throw.
    if (const Service::Face* face = FaceOf(*service, typeid(Disposable))) {
      auto* disposable = static_cast<Disposable*>(face->cast(service->instance.get()));
      Guarded("Disposing of a service", [disposable] { disposable->Dispose(); });
    }
  }
  // Released only after every Dispose has run, so a Dispose can still reach the other instances.
  for (Service* service : newestFirst) service->instance.reset();
}

const Container::Service::Face* Container::FaceOf(const Service& service,
                                                  const std::type_info& type) {
  const auto face = std::ranges::find_if(
      service.faces, [&type](const Service::Face& known) { return *known.type == type; });
  return face == service.faces.end() ? nullptr : &*face;
}

void* Container::As(Service& service, const std::type_info& type) {
  const Service::Face* face = FaceOf(service, type);
  if (!face) return nullptr;

  if (!service.instance) {
    // The flag is never cleared. If A's factory resolves B and B's resolves A, the second request
    // for A throws here, as does any request after a factory threw.
    if (std::exchange(service.isBeingMade, true)) {
      throw std::logic_error(std::string(type.name()) + " needs itself, or has failed before");
    }
    service.instance = service.make(*this);
    // Added once the factory returns, so whatever it resolved stands earlier in the list.
    _made.push_back(&service);
  }
  return face->cast(service.instance.get());
}

void* Container::Last(const std::type_info& type) {
  for (auto service = _services.rbegin(); service != _services.rend(); ++service) {
    if (void* match = As(*service, type)) return match;
  }
  return nullptr;
}

void Container::ThrowUnregistered(const std::type_info& type) {
  throw std::logic_error(std::string("Nothing is registered as ") + type.name());
}

}  // namespace Korrelo
