#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/singleton/component_singleton.h"

namespace Korrelo::Lumeta {

// Puts the tools on the debug console for the whole run, and gives that its screen. Only for builds
// that are not for production.
class DeveloperTools : public ComponentSingleton<DeveloperTools> {
 protected:
  void OnAwakened() override;
  void OnDestroyed() override;

 private:
  void Offer(std::string title, std::function<void()> action);
  void UpdateFonts();

  std::vector<std::string> _titles;
};

}  // namespace Korrelo::Lumeta
