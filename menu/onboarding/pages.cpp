/*
 * Connects the buttons of the two onboarding pages to the events that the page service follows. A
 * tap plays a sound and then raises OnNextPage or OnPreviousPage; which page is shown is decided
 * by the listener. Initialize subscribes to the buttons, and Dispose undoes that unless the view
 * is null. The welcome page also cleans its header's text, when it is shown and whenever the text
 * is localized again.
 */
#include "menu/onboarding/pages.h"

#include "app/sound/audio_manager.h"
#include "app/sound/sound_effect.h"
#include "platform/base/strings.h"

namespace Korrelo::Lumeta {
namespace {

void PlayTap(const OnboardingData& data) {
  SoundEffect::PlaySound(*AudioManager::audioController, data.TapSound, 1, /*loop=*/false);
}

}  // namespace

std::string WelcomePage::FixHeader(std::string_view text) {
  return ReplaceAll(text, "\u2028", " ");
}

void WelcomePage::Initialize() {
  _welcomePageView->ButtonNext->onClick.Subscribe(*this, [this] { OnPressGetStarted(); });
}

void WelcomePage::EnablePage() {
  _welcomePageView->ShowPage();
  LocalizedText* header = _welcomePageView->HeaderLocalization.Get();
  if (!header) return;
  // The page is enabled again when the user comes back to it. Unsubscribing first keeps this to
  // one subscription.
  header->localized.Unsubscribe(*this);
  header->localized.Subscribe(*this, OnHeaderLocalize);
  Text& text = header->Object().Require<Text>();
  // The text already in place may have been localized before the subscription, so it is cleaned
  // here as well.
  text.SetText(FixHeader(text.GetText()));
}

// There is no slide to wait for, so the task is finished as soon as the page is shown.
Task<> WelcomePage::EnablePageAsync(CancelToken) {
  EnablePage();
  co_return;
}

Task<> WelcomePage::DisablePageAsync(CancelToken) {
  DisablePage();
  co_return;
}

void WelcomePage::Dispose() {
  if (!_welcomePageView) return;
  _welcomePageView->ButtonNext->onClick.Unsubscribe(*this);
  if (const auto& header = _welcomePageView->HeaderLocalization) {
    header->localized.Unsubscribe(*this);
  }
}

// Edits the translation in place, through the reference that the event hands over.
void WelcomePage::OnHeaderLocalize(std::string& translation) {
  translation = FixHeader(translation);
}

void WelcomePage::OnPressGetStarted() {
  PlayTap(_onboardingData);
  OnNextPage.Raise();
}

void CommentsPage::Initialize() {
  _commentsPageView->ButtonNext().onClick.Subscribe(*this, [this] { NextPage(); });
  _commentsPageView->ButtonBack().onClick.Subscribe(*this, [this] { PreviousPage(); });
}

// The task ends with the slide, which is what the page service waits for before it hides the page
// beneath.
Task<> CommentsPage::EnablePageAsync(CancelToken token) {
  return _commentsPageView->ShowPageAsync(std::move(token));
}

Task<> CommentsPage::DisablePageAsync(CancelToken token) {
  return _commentsPageView->HidePageAsync(std::move(token));
}

void CommentsPage::Dispose() {
  if (!_commentsPageView) return;
  _commentsPageView->ButtonNext().onClick.Unsubscribe(*this);
  _commentsPageView->ButtonBack().onClick.Unsubscribe(*this);
}

void CommentsPage::NextPage() {
  PlayTap(_onboardingData);
  OnNextPage.Raise();
}

void CommentsPage::PreviousPage() {
  PlayTap(_onboardingData);
  OnPreviousPage.Raise();
}

}  // namespace Korrelo::Lumeta
