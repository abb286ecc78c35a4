#pragma once

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "menu/onboarding/page_view.h"

namespace Korrelo::Lumeta {

struct OnboardingViewInstances {
  // The canvas's size: hidden pages wait one width to the right.
  Vec2 GetPageHidePosition() const { return OnboardingCanvas->Size(); }

  Ref<Canvas> OnboardingCanvas;
  Ref<SceneObject> PagesParent;
  Ref<Image> FadeScreen;
};

// The template of a page's view, and the view once that has been made.
template <class View>
struct PageTemplate {
  Template recipe;
  Ref<View> instance;
};

// The onboarding in one layout: a phone's or a tablet's.
class OnboardingView : public Component {
 public:
  void LoadTemplates() {
    InstantiatePage(WelcomePageView);
    InstantiatePage(CommentsPageView);
  }

  PageTemplate<Lumeta::WelcomePageView> WelcomePageView;
  PageTemplate<Lumeta::CommentsPageView> CommentsPageView;
  OnboardingViewInstances ViewInstances;

 private:
  template <class View>
  void InstantiatePage(PageTemplate<View>& page) const {
    if (!page.recipe) return;
    page.instance = Instantiate(page.recipe, *ViewInstances.PagesParent).template Require<View>();
  }
};

}  // namespace Korrelo::Lumeta
