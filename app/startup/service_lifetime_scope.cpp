/*
 * Sets the root scope up: its object is kept across scenes before the base class goes on, and
 * Configure fills the container.
 */
#include "app/startup/service_lifetime_scope.h"

#include "app/environment/context.h"
#include "app/native/my_native_bindings.h"
#include "app/seams/start_up_services.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

void ServiceLifetimeScope::OnCreate() {
  Object().KeepAcrossScenes();
  Log::Info("Build number: {}", MyNativeBindings::GetBuildNumber());
  LifetimeScope::OnCreate();
}

void ServiceLifetimeScope::Configure(Container& builder) {
  // The component is optional; when unset, it is not registered.
  if (_parentalGateMath) builder.RegisterComponent(*_parentalGateMath);
  RegisterConsoleActions(builder);
}

void ServiceLifetimeScope::RegisterConsoleActions(Container& builder) {
  // The action that clears the preferences is left out in production.
  if (!Context::IsRolloutTargetProduction()) TheStartUpServices().RegisterClearPrefsAction(builder);
}

}  // namespace Korrelo::Lumeta
