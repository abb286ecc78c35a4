#pragma once

namespace Korrelo {
class Scene;
}

// For trying the melodies and the sound controller by ear: lumeta --scene AudioTest.
namespace Korrelo::Lumeta {

void BuildAudioTestScene(Scene& scene);
void BuildGameTestScene(Scene& scene);

}  // namespace Korrelo::Lumeta
