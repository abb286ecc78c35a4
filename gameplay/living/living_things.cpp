#include "gameplay/living/living_things.h"

namespace Korrelo::Lumeta {

void AddLivingThing(const RunnerKit& kit, const std::string& rig, Vec2 place) {
  const Sprite picture(rig);
  const std::string& name = picture.Name();
  kit.spawner.Require<SpriteLoader>().GameSprites.push_back(picture);

  auto& slot = AddOutline(kit.root, picture, place).Add<Slot>(name);
  // The outline would show whenever the living thing moves.
  WhenFilled(slot, [&slot](Draggable& item) {
    auto& outline = slot.Object().Require<SpriteRenderer>();
    slot.Run(Tween::Fade(outline, 0, item.MoveAnimationTime()));
  });

  const Template living{name, [rig, name](SceneObject& object) {
                          AddAnimatedProp(object, rig, {0, 0}, name, Order::kFront);
                        }};
  kit.templates.GameTemplates.push_back(living);

  // A copy that is never shown has the parts' pixels made while the scene loads.
  AddAnimatedProp(kit.root, rig, place, name).Object().SetActive(false);
}

}  // namespace Korrelo::Lumeta
