#pragma once

#include <memory>

#include "engine/inject/container.h"
#include "engine/scene/component.h"

namespace Korrelo {

// Holds a container for as long as the component lives. It builds the container when it is
// created, and starts its entry points when it starts.
class LifetimeScope : public Component {
 public:
  // Builds it first, if this is asked before the component has been created.
  Container& GetContainer();

  // Supplies what this scope does not register. It must outlive this one.
  Ref<LifetimeScope> parent;

 protected:
  virtual void Configure(Container& builder) = 0;

  // An override of any of these must call it.
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<Container> _container;
  CancelSource _lifetime;
};

}  // namespace Korrelo
