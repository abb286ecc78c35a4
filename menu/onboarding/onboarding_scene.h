#pragma once

namespace Korrelo {
class Scene;
}

namespace Korrelo::Lumeta {

// "Onboarding". It needs the services of the start-up scene.
void BuildOnboardingScene(Scene& scene);

}  // namespace Korrelo::Lumeta
