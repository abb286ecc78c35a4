#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/inject/entry_point.h"
#include "engine/scene/component.h"

namespace Korrelo {

// Hands out services by type. It makes each once, on first use, and owns it until the scope ends.
//
//   builder.Register<Oven, IOven>();
//   builder.Register<Baker>([](Container& c) { return std::make_unique<Baker>(c.Resolve<IOven>());
//   });
class Container final : public Tracked {
 public:
  template <class T>
  using Factory = std::function<std::unique_ptr<T>(Container&)>;

  // What this one lacks is asked of the parent.
  explicit Container(Container* parent = nullptr) : _parent(parent) {}
  ~Container() override;

  // Known as T, as each of the interfaces named, and as the kinds of entry_point.h that it is.
  template <class T, class... Interfaces>
  void Register(Factory<T> make = [](Container&) { return std::make_unique<T>(); }) {
    Service& service = _services.emplace_back();
    service.make = [make](Container& container) { return std::shared_ptr<void>(make(container)); };
    Expose<T, T, Interfaces..., EntryPoint, AsyncEntryPoint, Disposable>(service);
    static_assert((std::is_convertible_v<T*, Interfaces*> && ...));
  }

  // Keeps a copy.
  template <class T>
  void RegisterValue(T value) {
    Register<T>([value](Container&) { return std::make_unique<T>(value); });
  }

  // Known as its class and all its bases for as long as it lives. It stays its object's own.
  void RegisterComponent(Component& component) { _components.emplace_back(component); }

  // The last one registered. Null when there is none, here or above.
  template <class T>
  T* TryResolve() {
    if (void* service = Last(typeid(T))) return static_cast<T*>(service);
    if constexpr (std::is_class_v<T>) {
      for (const Ref<Component>& component : _components) {
        if (T* match = dynamic_cast<T*>(component.Get())) return match;
      }
    }
    return _parent ? _parent->TryResolve<T>() : nullptr;
  }

  // Throws when there is none.
  template <class T>
  T& Resolve() {
    if (T* service = TryResolve<T>()) return *service;
    ThrowUnregistered(typeid(T));
  }

  // This container's own services of that type, in the order of their registration.
  template <class T>
  std::vector<T*> ResolveAll() {
    std::vector<T*> all;
    for (Service& service : _services) {
      if (void* match = As(service, typeid(T))) all.push_back(static_cast<T*>(match));
    }
    return all;
  }

 private:
  struct Service {
    struct Face {
      const std::type_info* type;
      void* (*cast)(void*);
    };

    std::function<std::shared_ptr<void>(Container&)> make;
    std::vector<Face> faces;
    std::shared_ptr<void> instance;
    bool isBeingMade = false;
  };

  template <class T, class Face, class... More>
  static void Expose(Service& service) {
    if constexpr (std::is_convertible_v<T*, Face*>) {
      service.faces.push_back(
          {&typeid(Face), [](void* t) -> void* { return static_cast<Face*>(static_cast<T*>(t)); }});
    }
    if constexpr (sizeof...(More) > 0) Expose<T, More...>(service);
  }

  // Null when it is not known as that type.
  static const Service::Face* FaceOf(const Service& service, const std::type_info& type);
  // Makes it if need be. Null when it is not known as that type.
  void* As(Service& service, const std::type_info& type);
  void* Last(const std::type_info& type);
  [[noreturn]] static void ThrowUnregistered(const std::type_info& type);

  Ref<Container> _parent;
  std::deque<Service> _services;
  std::vector<Service*> _made;  // Each after those it depends on.
  std::vector<Ref<Component>> _components;
};

}  // namespace Korrelo
