/*
 * Runs the onboarding from start-up to the last page. Start-up turns the screen if the layout
 * needs it, waits a frame for the canvas size, hides and initializes the pages, fades the cover
 * out and shows the first page. From then on the pages' own events drive GoForward and GoBackward.
 * These share one flag, so a request that comes during a change is dropped, not queued.
 */
#include "menu/onboarding/page_service.h"

#include "engine/tween/tween.h"
#include "menu/onboarding/rotate_screen_service.h"
#include "parents/gate/parental_gate_math.h"

namespace Korrelo::Lumeta {

PageService::PageService(IRotateScreenService& rotateScreenService,
                         OnboardingViewInstances viewInstances, std::vector<IPage*> pages,
                         ParentalGateMath& parentalGateMath)
    : _rotateScreenService(rotateScreenService),
      _onboardingViewInstances(std::move(viewInstances)),
      _parentalGateMath(parentalGateMath),
      _pages(std::move(pages)) {}

Task<> PageService::InitServiceAsync(CancelToken token) {
  _onboardingViewInstances.FadeScreen->Object().SetActive(true);
  co_await UpdateOrientation(token);
  // Not awaited, so StartAsync can complete while the cover is still up. OnInitialized tells when
  // the first page has been started.
  Run(InitializePages(token));
}

Task<> PageService::UpdateOrientation(CancelToken token) {
  ScreenOrientation target = ScreenOrientation::Unknown;
  const DeviceType layout = DeviceLayoutExtensions::CurrentDeviceType();
  if (!_rotateScreenService.NeedChangeOrientation(layout, target)) co_return;
  co_await Seconds(1, token);
  co_await _rotateScreenService.ChangeOrientationAsync(target);
  _parentalGateMath->SetUpCanvasScale(ParentalGateMath::Orientation::Vertical);
}

Task<> PageService::InitializePages(CancelToken token) {
  _isTransitionInProgress = false;
  // The canvas takes its size in the frame's layout step.
  co_await NextFrame(token);
  for (std::size_t index = 0; index < _pages.size(); ++index) {
    IPage& page = *_pages[index];
    auto& view = page.View().Require<PageView>();
    // Must come before HidePage, which reads it. The position is taken once, after the turn and
    // the layout step, so a later change of canvas size is not followed.
    view.SetHidePosition(_onboardingViewInstances.GetPageHidePosition());
    view.HidePage();
    page.Initialize();
    // The handlers keep their page's index, so a move is counted from the page that raised the
    // event, not from _activePage.
    page.OnNextPage.Subscribe(*this, [this, index, token] { Run(GoForward(index, token)); });
    page.OnPreviousPage.Subscribe(*this, [this, index, token] { Run(GoBackward(index, token)); });
  }

  const Ref<Image> fade = _onboardingViewInstances.FadeScreen;
  co_await Tween::Fade(*fade, 0, kFadeTime).Play(token);
  fade->Object().SetActive(false);

  SetActivePage(*_pages.at(0));
  Run(_activePage->EnablePageAsync(token));
  OnInitialized();
}

Task<> PageService::GoForward(std::size_t from, CancelToken token) {
  // The exchange tests and sets the flag in one step. With two pages, index 1 is the last, since 1
  // + 1 == 2, and that path leaves the flag set.
  if (std::exchange(_isTransitionInProgress, true)) co_return;
  if (from + 1 == _pages.size()) {
    ExitScene();
    co_return;
  }
  SetActivePage(*_pages[from + 1]);
  co_await _activePage->EnablePageAsync(token);
  // The old page stays visible until the new one has arrived, because it is seen behind the slide.
  _pages[from]->DisablePage();
  _isTransitionInProgress = false;
}

Task<> PageService::GoBackward(std::size_t from, CancelToken token) {
  // The index is tested first, so that a refusal on the first page does not leave the flag set.
  if (from == 0 || std::exchange(_isTransitionInProgress, true)) co_return;
  SetActivePage(*_pages[from - 1]);
  // Shown at once, so that it is already there when the current page slides away.
  _activePage->EnablePage();
  co_await _pages[from]->DisablePageAsync(token);
  _isTransitionInProgress = false;
}

void PageService::SetActivePage(IPage& page) {
  // _activePage is updated before the event goes out, so a handler that asks for ActivePage gets
  // the new page. Setting the same page again raises nothing.
  if (std::exchange(_activePage, &page) != &page) OnPageChanged.Raise(page);
}

void PageService::RevertOrientation() {
  if (!_rotateScreenService.NeedRevertOrientation()) return;
  _parentalGateMath->SetUpCanvasScale(ParentalGateMath::Orientation::Horizontal);
  Run(_rotateScreenService.RevertOrientationAsync());
}

}  // namespace Korrelo::Lumeta
