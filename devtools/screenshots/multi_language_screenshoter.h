#pragma once

#include "devtools/screenshots/screenshoter.h"

namespace Korrelo::Lumeta {

// Captures the screen once in every language, and shares the pictures as one ZIP archive. The last
// language stays current. A failure is logged, and ends the run.
class MultiLanguageScreenshoter : public Screenshoter {
 public:
  Task<> CreateScreenshots() override;

  // What the archive's name begins with.
  std::string albumPrefix = "Screenshots";

 protected:
  // Between the change of language and the capture.
  virtual Task<> OnBeforeCaptureScreen() = 0;

 private:
  Task<> WriteArchive(std::string path);
};

// For a scene whose texts follow the language by themselves.
class LocalizationScreenshoter : public MultiLanguageScreenshoter {
 public:
  std::string ConsoleActionName() const override { return consoleName; }

  std::string consoleName = "Generate Localization Screenshots";

 protected:
  Task<> OnBeforeCaptureScreen() override;
};

// Our text fitters need a frame more.
class LumetaScreenshoter : public LocalizationScreenshoter {
 protected:
  Task<> OnBeforeCaptureScreen() override;
};

// For a scene that reads the language as it is built. Give it an object of its own: that is kept
// across the reloads, and goes at the end of the run if it came from the scene.
class SceneReloadScreenshoter : public MultiLanguageScreenshoter {
 public:
  std::string ConsoleActionName() const override { return consoleName; }
  Task<> CreateScreenshots() override;

  std::string consoleName = "Generate Localization Screenshots With Scene Reload";
  // In seconds.
  float delayAfterLoad = 1;

 protected:
  virtual Task<> ActionBeforeLoadScene();
  Task<> OnBeforeCaptureScreen() override;
};

}  // namespace Korrelo::Lumeta
