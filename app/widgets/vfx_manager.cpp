#include "app/widgets/vfx_manager.h"

#include <algorithm>

#include "platform/base/log.h"

namespace Tesk::Effects::VFX {

using namespace Korrelo;

Ref<VFXManager> VFXManager::Instance;

void VFXManager::Emit(std::string_view effectName, Vec2 position,
                      std::optional<float> rotation) const {
  const auto effect = std::ranges::find(effectsCollection, effectName, &EffectData::name);
  if (effect == effectsCollection.end()) {
    Log::Error("Effect with name {0} wasn't found!", effectName);
    return;
  }
  // It is turned before it is created, which is when its first particles fly.
  BuildWhole([&] {
    SceneObject& object = Instantiate(effect->template_, position);
    if (rotation) object.SetRotation(*rotation);
  });
}

}  // namespace Tesk::Effects::VFX
