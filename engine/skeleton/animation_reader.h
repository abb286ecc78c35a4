#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/skeleton/rig.h"

// The sections of a rig file that set channels. Each function throws at what it cannot read.
namespace Korrelo {

int RequirePart(const Rig& rig, std::string_view name);
void ReadRestPose(const nlohmann::ordered_json& section, Rig& rig);
void ReadAnimations(const nlohmann::ordered_json& section, Rig& rig);

}  // namespace Korrelo
