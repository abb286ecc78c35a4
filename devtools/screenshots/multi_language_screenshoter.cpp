/*
 * Runs through the languages, captures the screen in each, packs the PNGs into one archive in the
 * cache folder and hands its path to Android's sharing. The run's frame is fixed in
 * MultiLanguageScreenshoter; the subclasses decide through OnBeforeCaptureScreen how long the
 * screen needs after a change of language. The order is set language, wait, capture, and a capture
 * that comes too early would show the language before. The reloading variant also has to keep its
 * own object alive while scenes come and go.
 */
#include "devtools/screenshots/multi_language_screenshoter.h"

#include <fmt/chrono.h>

#include "engine/async/worker.h"
#include "engine/device/disk.h"
#include "engine/device/phone.h"
#include "engine/device/wall_clock.h"
#include "engine/localization/languages.h"
#include "engine/localization/localization.h"
#include "engine/render/rendering.h"
#include "engine/scene/scenes.h"
#include "platform/base/log.h"
#include "platform/zip/zip_archive.h"

namespace Korrelo::Lumeta {
namespace {

void Share(const std::string& path) {
  try {
    Android().Class("com.korrelo.lumeta.Sharing").Call("ShareFile", path);
  } catch (const BridgeError& error) {
    Log::Error("Error while trying to share the file on Android: {}", error.what());
  }
}

}  // namespace

Task<> MultiLanguageScreenshoter::CreateScreenshots() {
  co_await Screenshoter::CreateScreenshots();
  if (Languages::All().empty()) {
    Log::Warning("No languages found for screenshotting.");
    co_return;
  }

  // The UTC time, to the second, keeps the archives of separate runs apart.
  const std::string name =
      fmt::format("{}_{}_{:%Y_%m_%d__%H_%M_%S}.zip", albumPrefix, Scenes::Active().Name(),
                  fmt::gmtime(WallClock::UnixSeconds()));
  const std::string folder = Disk().CacheFolder() + "/shared";
  const std::string path = folder + "/" + name;
  Log::Info("Archive will be saved to a temporary path for sharing: {}", path);
  Log::Info("Creating archive '{}' with {} screenshots...", name, Languages::All().size());
  // Covers the folder, the captures and the writing alike, so an exception from any of them skips
  // the sharing and is logged once.
  try {
    if (!Disk().CreateFolder(folder)) throw FileError("Cannot make the folder " + folder);
    co_await WriteArchive(path);
    Log::Info("Archive successfully created: {}", path);
    Share(path);
  } catch (const std::exception& error) {
    Log::Error("An error occurred during archive creation or sharing: {}", error.what());
  }
}

Task<> MultiLanguageScreenshoter::WriteArchive(std::string path) {
  std::vector<Zip::Entry> entries;
  for (const Language& language : Languages::All()) {
    Localization::SetLanguage(language.name);
    co_await OnBeforeCaptureScreen();
    // The screen is captured as the closure is made, before the worker gets it, so only the
    // encoding leaves this thread. A failed capture becomes an empty string, and that language is
    // left out while the others go on.
    std::string png = co_await OnWorker(
        [screen = Rendering::Capture()] { return screen ? screen.EncodePng() : std::string(); });
    if (png.empty()) {
      Log::Error("Failed to create screenshot for language '{}'.", language.name);
      continue;
    }
    entries.push_back({std::string(language.name) + ".png", std::move(png)});
    Log::Info("Screenshot '{}' added to archive.", entries.back().name);
  }
  // The pictures stay in memory until this single write, so memory use grows with the number of
  // languages.
  co_await OnWorker(
      [path, entries = std::move(entries)] { Disk().Write(path, Zip::Pack(entries)); });
}

Task<> LocalizationScreenshoter::OnBeforeCaptureScreen() {
  // Lets the frame of the change finish, then waits for one more to be drawn in full.
  co_await EndOfFrame();
  co_await NextFrame();
  co_await EndOfFrame();
}

Task<> LumetaScreenshoter::OnBeforeCaptureScreen() {
  co_await EndOfFrame();
  // The qualified name runs the base's waits; a plain call would come back to this override
  // without end.
  co_await LocalizationScreenshoter::OnBeforeCaptureScreen();
}

Task<> SceneReloadScreenshoter::CreateScreenshots() {
  // Has to be read before the object is kept, as it tells whether this run may destroy the object
  // afterwards. Without the keeping, the first reload would take the object away in the middle of
  // its run.
  const bool cameFromScene = &Object().GetScene() != &Scenes::Kept();
  if (cameFromScene) Object().KeepAcrossScenes();
  co_await MultiLanguageScreenshoter::CreateScreenshots();
  if (cameFromScene) Object().Destroy();
}

Task<> SceneReloadScreenshoter::ActionBeforeLoadScene() { co_return; }

Task<> SceneReloadScreenshoter::OnBeforeCaptureScreen() {
  co_await ActionBeforeLoadScene();
  // The new language is already set, so the scene reads it while it is built again.
  co_await Scenes::Load(Scenes::Active().Name());
  co_await Seconds(delayAfterLoad);
  co_await EndOfFrame();
}

}  // namespace Korrelo::Lumeta
