#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "parents/shelf_data/shelf_item_info.h"

namespace Korrelo {
class Image;
class UiRect;
}  // namespace Korrelo

namespace Korrelo::Lumeta {

// The menu's badge. Once the shelf has all its data, a button with the first app's icon slides up
// from the bottom edge; it leads to the shelf scene.
class ShelfCanvasController : public Component {
 public:
  inline static Ref<ShelfCanvasController> instance;

  // With the bundle id of the app on the badge, or "none".
  inline static Event<std::string> OnShelfButtonShow;
  // A press raises all four, in this order. The gate itself comes later, before an app is opened.
  inline static Event<std::string> OnShelfButtonClick;
  inline static Event<> OnShelfButtonClicked;
  inline static Event<> OnShelfParentalGateOpened;
  inline static Event<> OnShelfParentalGatePassed;

  // For the badge and for the menu's own shelf button. It plays the click.
  void OnShelfButtonPressed();

  void TryShowShelf() { Run(CheckForShelf(true)); }
  void ShowShelfSilently() { Run(CheckForShelf(false)); }
  void ShowShelfIcon();
  void HideShelf();

  virtual Task<> CheckForShelf(bool showWithSound);
  virtual float GetShelfButtonScale() const;
  virtual void ChangeSceneWithTransition(std::string sceneName);
  Task<> UpdateShelfLocalization(bool showWithSound);
  Task<> ShowShelf(ShelfApp app, bool showWithSound);

  AudioClip clickSound;
  Ref<UiRect> shelfButtonRectTransform;  // Shown at the anchored position (0, 0).
  Ref<Image> image;
  Ref<Image> badge;
  bool isHidden = true;

 protected:
  void OnStart() override;

 private:
  IVec2 IconPixels() const;
  void SlideTo(float y);

  bool _isShowRequested = false;
  std::string _shelfBundleId = "none";
};

// The badge, at the bottom left of `parent`, which should reach the screen's bottom edge.
ShelfCanvasController& AddShelfBadge(SceneObject& parent);

}  // namespace Korrelo::Lumeta
