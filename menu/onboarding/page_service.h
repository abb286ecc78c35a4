#pragma once

#include <vector>

#include "menu/onboarding/onboarding_view.h"
#include "menu/onboarding/page.h"

namespace Korrelo::Lumeta {

class IRotateScreenService;
class ParentalGateMath;

class IOnboardingPageService {
 public:
  virtual ~IOnboardingPageService() = default;

  // Null until the first page is up.
  virtual IPage* ActivePage() const = 0;
  virtual Task<> StartAsync(CancelToken token) = 0;

  Event<IPage&> OnPageChanged;
};

// Turns the screen to suit the layout, uncovers the first page, and then pages forwards and
// backwards, one change at a time. The pages and the rotation service must outlive it.
class PageService : public IOnboardingPageService, public AsyncEntryPoint, public Owner {
 public:
  PageService(IRotateScreenService& rotateScreenService, OnboardingViewInstances viewInstances,
              std::vector<IPage*> pages, ParentalGateMath& parentalGateMath);

  IPage* ActivePage() const override { return _activePage; }
  Task<> StartAsync(CancelToken token) override { return InitServiceAsync(std::move(token)); }

 protected:
  static constexpr float kFadeTime = 0.5f;

  // The first page is up.
  virtual void OnInitialized() = 0;
  // Forwards from the last page. No change of page is accepted afterwards.
  virtual void ExitScene() = 0;

  // If the screen was turned, starts turning it back.
  void RevertOrientation();

  IRotateScreenService& _rotateScreenService;
  OnboardingViewInstances _onboardingViewInstances;
  Ref<ParentalGateMath> _parentalGateMath;

 private:
  Task<> InitServiceAsync(CancelToken token);
  Task<> UpdateOrientation(CancelToken token);
  Task<> InitializePages(CancelToken token);
  Task<> GoForward(std::size_t from, CancelToken token);
  Task<> GoBackward(std::size_t from, CancelToken token);
  void SetActivePage(IPage& page);

  std::vector<IPage*> _pages;
  IPage* _activePage = nullptr;
  bool _isTransitionInProgress = false;
};

}  // namespace Korrelo::Lumeta
