/*
 * Fills the scene registry with pairs of a name and a builder function, so that a scene can later
 * be asked for by name. No builder runs here; each is only handed over.
 */
#include "devtools/garden/garden.h"
#include "devtools/sound_test/scenes.h"
#include "devtools/test_scenes/scenes.h"
#include "engine/scene/scenes.h"
#include "launcher/game_table.h"
#include "launcher/launch.h"
#include "menu/main_menu/scene.h"
#include "menu/onboarding/onboarding_scene.h"
#include "parents/for_parents/scene.h"
#include "parents/shelf/scenes.h"

namespace Korrelo::Lumeta {

void RegisterScenes() {
  // The games come as a table of names and builders, so a game is added there and needs no line
  // here.
  for (const auto& [name, build] : GameScenes()) Scenes::Register(name, build);

  Scenes::Register("Onboarding", BuildOnboardingScene);

  Scenes::Register("MainMenu", BuildMainMenuScene);

  Scenes::Register("ShelfScene", BuildShelfScene);
  Scenes::Register("ShelfForParents", BuildShelfForParentsScene);
  ForParents::RegisterSettings();
  Scenes::Register("ForParents", ForParents::BuildScene);

  // The devtools scenes are registered without a condition, so their names are taken in every run.
  Scenes::Register("Garden", Garden::BuildScene);
  Scenes::Register("AudioTest", BuildAudioTestScene);
  Scenes::Register("GameTest", BuildGameTestScene);
  Scenes::Register("ScrollTest", BuildScrollTestScene);
  Scenes::Register("ShelfTest", BuildShelfTestScene);
  Scenes::Register("LocaleSample", BuildLocaleSampleScene);
  Scenes::Register("DragAndDropExample", BuildDragAndDropExampleScene);
}

}  // namespace Korrelo::Lumeta
