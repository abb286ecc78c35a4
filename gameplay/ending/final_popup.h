#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Korrelo::Lumeta {

// The end of every game: over a dimmed scene a friend floats away among balloons, and then the menu
// loads.
class FinalPopup : public Component {
 public:
  // Inactive until the end.
  Ref<SceneObject> popupPanel;
  Ref<Image> popupBG;
  // Optional: a button that stops working when the pop-up opens.
  Ref<Button> returnBtn;
  // All of them are released.
  std::vector<Template> baloonTemplates;
  Ref<SceneObject> baloonsSpawnpoint;
  // One of them flies. Each has a skeleton with an "idle".
  std::vector<Template> characterTemplates;
  Ref<SceneObject> characterSpawnPoint;
  // Units a second.
  float moveAnimationSpeed = 2;

  Event<> Opened;

  void StartPopup();
  // The usual end of games 16 to 30: waits, logs that the game is finished, and starts the pop-up.
  Routine FinishAfter(float delay);

 private:
  void Fly(SceneObject& character);
};

}  // namespace Korrelo::Lumeta
