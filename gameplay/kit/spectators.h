#pragma once

#include "gameplay/characters/friends.h"
#include "gameplay/kit/scenery.h"

// Friends who watch the child play. The kits have them answer every drop and the end of the game.
namespace Korrelo::Lumeta {

// `position` is between the feet. A tap makes the friend giggle.
Skeleton& AddSpectator(SceneObject& parent, Friend who, Vec2 position, float scale,
                       int order = Order::kFriend, std::string_view rig = kFriendsRig);

// Stars fly from that place, and the spectators are glad.
void Applaud(Vec2 place);
// The spectators shake their heads. Only for a drop on the wrong place.
void Wonder();

// An item let go on no place flies home to this, and nobody minds.
inline constexpr const char* kHomewardSound = "sounds/swish";
// The spectators dance from now on.
void Celebrate();

}  // namespace Korrelo::Lumeta
