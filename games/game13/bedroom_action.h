/*
 * Gives ComeAliveAction a type of its own and changes nothing in it.
 */
#pragma once

#include "gameplay/living/come_alive_action.h"

namespace Korrelo::Lumeta::Gameplay::PostActions {

class CUSTOM_GAME13_Action final : public ComeAliveAction {};

}  // namespace Korrelo::Lumeta::Gameplay::PostActions
