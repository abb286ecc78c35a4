#pragma once

#include "engine/scene/template.h"
#include "engine/ui/build.h"

namespace Korrelo::Lumeta {

class AShelfItem;

enum class CardKind { Basic, RichText };

// The icon beside the texts and the button. It is as wide as its grid's cells, which must be as
// high as it was made for.
Template ListCardTemplate(float height, CardKind kind = CardKind::Basic);

// The card of the first app, inactive until it is filled. The picture lies beside the texts on a
// card more than twice as wide as high, and above them on any other. `inset` is empty room at its
// left.
AShelfItem& AddBigBanner(UiParent parent, std::string name, Vec2 size, float inset = 0,
                         CardKind kind = CardKind::Basic);

}  // namespace Korrelo::Lumeta
