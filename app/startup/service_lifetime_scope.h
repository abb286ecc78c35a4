#pragma once

#include "engine/inject/lifetime_scope.h"

namespace Korrelo::Lumeta {

// The root scope, which lives for the whole run. A scene's own scope takes it as its parent.
class ServiceLifetimeScope : public LifetimeScope {
 public:
  // Child scopes resolve it by its own class.
  Ref<Component> _parentalGateMath;

 protected:
  void OnCreate() override;
  void Configure(Container& builder) override;

 private:
  static void RegisterConsoleActions(Container& builder);
};

}  // namespace Korrelo::Lumeta
