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
    if (auto* disposable = static_cast<Disposable*>(As(*service, typeid(Disposable)))) {
      Guarded("Disposing of a service", [disposable] { disposable->Dispose(); });
    }
  }
  for (Service* service : newestFirst) service->instance.reset();
}

void* Container::As(Service& service, const std::type_info& type) {
  const auto face = std::ranges::find_if(
      service.faces, [&type](const Service::Face& known) { return *known.type == type; });
  if (face == service.faces.end()) return nullptr;

  if (!service.instance) {
    if (std::exchange(service.isBeingMade, true)) {
      throw std::logic_error(std::string(type.name()) + " needs itself, or has failed before");
    }
    service.instance = service.make(*this);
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
