/*
 * Puts friends beside the play and has them react together. AddSpectator marks each friend with a
 * component type private to this code, and the reactions find the friends again through that type,
 * so no list of them is kept.
 */
#include "gameplay/kit/spectators.h"

#include "app/widgets/vfx_manager.h"
#include "engine/scene/find.h"
#include "gameplay/kit/effects.h"

namespace Korrelo::Lumeta {
namespace {

class Spectator final : public AnimatedProp {};

void React(std::string_view animation, std::string_view thenLoop) {
  for (const auto& spectator : FindAll<Spectator>()) {
    auto& skeleton = spectator->Object().Require<Skeleton>();
    skeleton.Play(animation);
    // Queued rather than played, so that the loop follows the reaction instead of replacing it.
    skeleton.Queue(thenLoop, /*loop=*/true);
  }
}

}  // namespace

Skeleton& AddSpectator(SceneObject& parent, Friend who, Vec2 position, float scale, int order,
                       std::string_view rig) {
  Skeleton& skeleton = AddFriend(parent, who, position, scale, order, rig);
  skeleton.Object().Add<BoxCollider>();
  skeleton.Object().Add<Spectator>().sfxOnClickName = "giggle";
  return skeleton;
}

void Applaud(Vec2 place) {
  VFXManager::Instance->Emit(kStarsEffect, place);
  React("right", "idle");
}

void Wonder() { React("wrong", "idle"); }

void Celebrate() { React("final", "fun"); }

}  // namespace Korrelo::Lumeta
