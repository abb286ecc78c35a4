#pragma once

#include <memory>
#include <string>

#include "tools/drive/driver.h"

namespace Korrelo::Lumeta {

// The running app at 1920x1080, in a data folder of its own. It paints as it does for a player,
// but onto a surface that discards it all, so what is measured stops short of the GPU's share.
class Stage {
 public:
  Stage();
  ~Stage();

  // Returns when the scene's pictures are ready to be shown.
  void Show(const std::string& scene);
  void DrawFrame();
  // As the driver does, without painting.
  void StepFrame() { _driver->Step(); }

 private:
  std::string _dataFolder;
  std::unique_ptr<Window> _window;
  std::unique_ptr<Driver> _driver;
};

}  // namespace Korrelo::Lumeta
