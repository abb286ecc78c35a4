#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/inject/entry_point.h"

namespace Korrelo {
class SceneObject;
}

namespace Korrelo::Lumeta {

struct OnboardingData {
  AudioClip TapSound;
};

// One page of the onboarding: it wires its view's buttons, and knows how it comes and goes.
class IPage : public Disposable {
 public:
  // It has a PageView.
  virtual SceneObject& View() const = 0;
  virtual void Initialize() = 0;
  virtual void EnablePage() = 0;
  virtual Task<> EnablePageAsync(CancelToken token) = 0;
  virtual void DisablePage() = 0;
  virtual Task<> DisablePageAsync(CancelToken token) = 0;

  Event<> OnNextPage;
  Event<> OnPreviousPage;
};

}  // namespace Korrelo::Lumeta
