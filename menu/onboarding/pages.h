#pragma once

#include <string>

#include "menu/onboarding/page.h"
#include "menu/onboarding/page_view.h"

namespace Korrelo::Lumeta {

// The first page. It never slides: the next one moves over it.
class WelcomePage final : public IPage, public Tracked {
 public:
  WelcomePage(Ref<WelcomePageView> view, OnboardingData data)
      : _welcomePageView(std::move(view)), _onboardingData(data) {}

  // Turns line separators into spaces, so that the header wraps to suit its box.
  static std::string FixHeader(std::string_view text);

  SceneObject& View() const override { return _welcomePageView->Object(); }
  void Initialize() override;
  void EnablePage() override;
  Task<> EnablePageAsync(CancelToken token) override;
  void DisablePage() override { _welcomePageView->HidePage(); }
  Task<> DisablePageAsync(CancelToken token) override;
  void Dispose() override;

 private:
  static void OnHeaderLocalize(std::string& translation);
  void OnPressGetStarted();

  Ref<WelcomePageView> _welcomePageView;
  OnboardingData _onboardingData;
};

// The last page, on which Korrelo's friends say what the games teach.
class CommentsPage final : public IPage, public Tracked {
 public:
  CommentsPage(Ref<CommentsPageView> view, OnboardingData data)
      : _commentsPageView(std::move(view)), _onboardingData(data) {}

  SceneObject& View() const override { return _commentsPageView->Object(); }
  void Initialize() override;
  void EnablePage() override { _commentsPageView->ShowPage(); }
  Task<> EnablePageAsync(CancelToken token) override;
  void DisablePage() override { _commentsPageView->HidePage(); }
  Task<> DisablePageAsync(CancelToken token) override;
  void Dispose() override;

 private:
  void NextPage();
  void PreviousPage();

  Ref<CommentsPageView> _commentsPageView;
  OnboardingData _onboardingData;
};

}  // namespace Korrelo::Lumeta
