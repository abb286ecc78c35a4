#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

class BaseSkeletonGame;
class Game24Controller;

// The hollows cut in the toolbox's foam for the parts of one toy. They show while that toy is
// being built, so that a part that has gone into the toy leaves its empty shape behind.
class Hollows : public Component {
 public:
  Ref<Game24Controller> game;
  Ref<BaseSkeletonGame> stage;

  // Under the part's picture, a little larger.
  void Add(const Sprite& part, Vec2 position);

 private:
  void OnUpdate() override;

  std::vector<Ref<SpriteRenderer>> _shapes;
  bool _isShown = false;
};

// The open toolbox on the bench, centred on `position`. Its foam is 12.6 units wide and 2.2 high.
SceneObject& AddToolbox(SceneObject& parent, Vec2 position);

}  // namespace Korrelo::Lumeta
