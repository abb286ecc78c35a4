#pragma once

#include <memory>
#include <string>

#include "tools/drive/driver.h"

namespace Korrelo::Lumeta {

inline constexpr IVec2 kSmallScreen{1280, 800};
inline constexpr IVec2 kLargeScreen{1920, 1080};

// An empty data folder, which goes with this.
class DataFolder {
 public:
  DataFolder();
  DataFolder(const DataFolder&) = delete;
  ~DataFolder();

  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

// The running app under a driver, on an empty scene. It paints as it does for a player, but only
// the frames that are shown reach the window; the others stop short of the GPU's share.
class Stage {
 public:
  enum class Display { None, Real };

  Stage(IVec2 screen, Display display);
  ~Stage();

  // Returns when the scene's pictures are ready to be shown.
  void Load(const std::string& scene);
  void PaintFrame();
  void ShowFrame();
  // As the driver does, without painting.
  void StepFrame() { _driver->Step(); }

  Driver& GetDriver() { return *_driver; }

 private:
  class StageWindow;

  DataFolder _data;
  std::unique_ptr<StageWindow> _window;
  std::unique_ptr<Driver> _driver;
};

// Sleeps out the frame that began then, by Meters::Now.
void AwaitNextFrame(double frameStart);

}  // namespace Korrelo::Lumeta
