#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Korrelo::Lumeta {

struct VFXHandler {
  std::string particleName;
  Template template_;
};

// The scene's particle effects, by name.
class ParticlesSpawner : public Component {
 public:
  inline static Ref<ParticlesSpawner> Instance;

  std::vector<VFXHandler> vfxList;

  // Nothing comes of a name that is not in the list.
  static void Spawn(float x, float y, std::string_view name);

 protected:
  void OnCreate() override { Instance = this; }
};

}  // namespace Korrelo::Lumeta
