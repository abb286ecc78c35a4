#pragma once

namespace Korrelo {
class SceneObject;
}

namespace Korrelo::Lumeta {

// Makes `root` the update pop-up, hidden, with an UpdateAppPopupView on it.
void BuildUpdatePopup(SceneObject& root);

}  // namespace Korrelo::Lumeta
