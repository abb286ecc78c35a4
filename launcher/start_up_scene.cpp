/*
 * Assembles the start-up scene in code: AddObject makes a named object, Add puts a component on
 * it, and the component's public fields are then filled in. The name of the scene to show instead
 * of the intro passes straight through to StartUp. The parental gate is made before the services,
 * because they are given it.
 */
#include "app/back_key/escape_button_click_handler.h"
#include "app/environment/context.h"
#include "app/palette/palette.h"
#include "app/startup/service_lifetime_scope.h"
#include "app/startup/start_up.h"
#include "devtools/console/developer_tools.h"
#include "engine/device/phone.h"
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "launcher/launch.h"
#include "menu/main_menu/small_components.h"
#include "menu/theme/theme_checker.h"
#include "parents/gate/gate_popup.h"
#include "parents/shelf_data/shelf_config.h"
#include "services/update/update_app_scope.h"

namespace Korrelo::Lumeta {

void BuildStartUpScene(Scene& scene, const std::string& sceneInsteadOfIntro) {
  scene.AddObject("Camera").Add<Camera>(Camera::kDefaultSize, Palette::kMist);
  AddStandardEventSystem(scene);
  AddBackKey(scene);
  scene.AddObject("ClearMenuPosition").Add<ClearMenuPosition>();
  scene.AddObject("ThemeChecker").Add<ThemeChecker>()._settings = CurrentThematicEvent();

  // Bound as a reference: a plain auto would fill a copy and leave the scene's own component
  // unset.
  auto& startUp = scene.AddObject("StartUp").Add<StartUp>();
  startUp.sceneInsteadOfIntro = sceneInsteadOfIntro;
  // A resting palm must not lock out the finger that plays.
  startUp._multitouchInitialState = true;
  startUp._restoreSoundVolume = true;
  startUp.appTitleTermKey = "app-name";
  // An empty server base turns the forced update off.
  startUp._forceUpdateEnabled = !Phone().ServerBase().empty();
  startUp.skeletonDataAsset = "intro/intro";
  startUp._introMainAudio = AudioClip("sounds/intro-music");
  startUp.audioFiles = {AudioClip("sounds/bg"), AudioClip("sounds/hop"),
                        AudioClip("sounds/sparkle")};

  // The factory reads no file, so the shelf gets the defaults written in ShelfConfig itself.
  Resources<ShelfConfig>::Register(ShelfConfig::kResourcePath, [] { return ShelfConfig{}; });
  scene.AddObject("UpdateApp").Add<UpdateAppScope>()._updateAppData = UpdateAppData::OfTheApp();
  if (!Context::IsRolloutTargetProduction()) {
    scene.AddObject("DeveloperTools").Add<DeveloperTools>();
  }

  auto& gate = AddParentalGate(scene);
  scene.AddObject("Services").Add<ServiceLifetimeScope>()._parentalGateMath = gate;
  AddAnalyticsHosts(scene);
}

}  // namespace Korrelo::Lumeta
