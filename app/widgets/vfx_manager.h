#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Tesk::Effects::VFX {

struct EffectData {
  std::string name;
  Korrelo::Template template_;
};

// The scene's particle effects, by name. An effect removes itself when it is over.
class VFXManager : public Korrelo::Component {
 public:
  // The one created last.
  static Korrelo::Ref<VFXManager> Instance;

  // Without a rotation the effect keeps that of its template. An unknown name is logged.
  void Emit(std::string_view effectName, Korrelo::Vec2 position,
            std::optional<float> rotation = std::nullopt) const;

  std::vector<EffectData> effectsCollection;

 protected:
  void OnCreate() override { Instance = this; }
};

}  // namespace Tesk::Effects::VFX

namespace Korrelo::Lumeta {

using ::Tesk::Effects::VFX::EffectData;
using ::Tesk::Effects::VFX::VFXManager;

}  // namespace Korrelo::Lumeta
