/*
 * Swaps the look of the image and the sprite on its object, having noted at creation which look to
 * bring back.
 */
#include "app/feedback/decolorer.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace Korrelo::Lumeta {

void Decolorer::OnCreate() {
  if (const auto* image = Object().Get<Image>()) _defaultMaterial = image->GetLook();
  if (const auto* sprite = Object().Get<SpriteRenderer>()) _defaultMaterial = sprite->GetLook();
}

void Decolorer::Decolor(Look material) const {
  if (auto* image = Object().Get<Image>()) image->SetLook(material);
  if (auto* sprite = Object().Get<SpriteRenderer>()) sprite->SetLook(material);
}

}  // namespace Korrelo::Lumeta
