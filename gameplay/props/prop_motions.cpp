/*
 * Builds the motions and plays the named sounds that props share. The tweens are returned for the
 * caller to run. HangOnRig has to come before SwingOnRig, which takes the object's parent for the
 * rig.
 */
#include "gameplay/props/prop_motions.h"

#include "app/sound/sfx_controller.h"
#include "engine/scene/scene.h"

namespace Korrelo::Lumeta::PropMotions {

void PlaySound(const std::string& name) {
  if (name.find_first_not_of(" \t\r\n") != std::string::npos) SFXController::PlaySFX(name);
}

Tween OutAndBack(SceneObject& object, Vec2 offset, float seconds, Ease ease) {
  // Read when the tween is built, so an object already in mid-move would come back to that point.
  const Vec2 start = object.LocalPosition();
  return Sequence()
      .Append(Tween::MoveLocal(object, start + offset, seconds / 2).Eased(ease))
      .Append(Tween::MoveLocal(object, start, seconds / 2).Eased(ease));
}

Tween Wobble(SceneObject& object, float rest, float degrees, float seconds, Ease ease) {
  return Sequence()
      .Append(Tween::Rotate(object, rest + degrees, seconds).Eased(ease))
      .Append(Tween::Rotate(object, rest - degrees, 2 * seconds).Eased(ease))
      .Append(Tween::Rotate(object, rest, seconds).Eased(ease));
}

SceneObject& HangOnRig(SceneObject& object, Vec2 axisCenter) {
  SceneObject& rig = object.GetScene().AddObject("Rig", object.LocalPosition() + axisCenter);
  rig.SetParent(object.Parent(), Keep::LocalPose);
  object.SetParent(rig);
  return rig;
}

Tween SwingOnRig(SceneObject& object, float degrees, float seconds, Ease ease) {
  SceneObject& rig = *object.Parent();
  // Where the object stood before it was hung up: from (2, 1) with an axis of (0, 3), the rig is
  // at (2, 4), the object at (0, -3) in it, and the sum is (2, 1).
  const Vec2 position = rig.LocalPosition() + object.LocalPosition();
  return Sequence()
      .Append(Tween::RotateLocal(rig, degrees, seconds).Eased(ease))
      .Append(Tween::RotateLocal(rig, 0, seconds).Eased(ease))
      .AppendCallback([object = Ref(object), rig = Ref(rig), position] {
        object->SetParent(rig->Parent(), Keep::LocalPose);
        object->SetLocalPosition(position);
        rig->Destroy();
      });
}

}  // namespace Korrelo::Lumeta::PropMotions
