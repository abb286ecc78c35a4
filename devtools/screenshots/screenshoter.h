#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// The base of the screenshot tools. None does anything until it is asked.
class Screenshoter : public Component {
 public:
  // The title of a console action that starts it.
  virtual std::string ConsoleActionName() const = 0;
  // Here, only the pause with which every run begins.
  virtual Task<> CreateScreenshots();
  // Starts a run without waiting for it, unless one that was started so is still going.
  void CreateScreenshotsInEditor();

  // For a tool that fills an album; here it does nothing.
  virtual Task<> TakeScreenshot(std::string albumName, std::string screenshotName);
  // Saves the screen as Screenshots/<subfolders>/<screenshotName>.png in the persistent data
  // folder. Throws FileError when it cannot.
  Task<> TakeScreenshot(std::vector<std::string> subfolders, std::string screenshotName);

 private:
  RunHandle _run;
};

}  // namespace Korrelo::Lumeta
