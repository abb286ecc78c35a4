/*
 * Gives the screenshot tools their common start and a way to save a single picture.
 * CreateScreenshotsInEditor runs the most derived CreateScreenshots and remembers it in `_run`,
 * which is how a second request is ignored while the first is going.
 */
#include "devtools/screenshots/screenshoter.h"

#include "engine/async/worker.h"
#include "engine/device/disk.h"
#include "engine/render/rendering.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {

Task<> Screenshoter::CreateScreenshots() {
  co_await NextFrame();
  co_await Seconds(1);
}

void Screenshoter::CreateScreenshotsInEditor() {
  if (!_run.IsRunning()) _run = Run(CreateScreenshots());
}

Task<> Screenshoter::TakeScreenshot(std::string, std::string) { co_return; }

Task<> Screenshoter::TakeScreenshot(std::vector<std::string> subfolders,
                                    std::string screenshotName) {
  std::string folder = Disk().PersistentFolder() + "/Screenshots";
  // The subfolders nest in their order: {"a", "b"} and the name "c" give Screenshots/a/b/c.png.
  for (const std::string& subfolder : subfolders) folder += "/" + subfolder;
  Disk().CreateFolder(folder);
  const std::string path = folder + "/" + screenshotName + ".png";
  Log::Info("TakeScreenshot: {}", path);

  // At the end of the frame the picture is complete. It is captured before the worker starts,
  // which then only encodes and writes.
  co_await EndOfFrame();
  co_await OnWorker(
      [path, screen = Rendering::Capture()] { Disk().Write(path, screen.EncodePng()); });
}

}  // namespace Korrelo::Lumeta
