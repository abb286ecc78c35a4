#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "parents/shelf/shelf_view.h"

namespace Korrelo {
class UiRect;
}

namespace Korrelo::Lumeta {

class AppStoreHandler;

// One design of the shelf scene. The name of its parent, the canvas, decides its layout. The first
// app opened in a visit goes through the parental gate.
class ShelfScene : public ShelfView {
 public:
  static constexpr const char* kPhoneLandscapeCanvas = "Canvas_landscape_iphone";
  static constexpr const char* kGeneralCanvas = "Canvas_landscape_portrail";

  // A subscriber takes the place of the way back to the previous scene.
  inline static Event<> OnCustomTransitionRequested;
  inline static Event<> OnShelfParentalGateOpened;
  inline static Event<> OnShelfParentalGatePassed;

  ShelfScene();
  ~ShelfScene() override;

  void OnItemClick(bool canOpenApp, bool dontUseAppStoreOverlay, std::string bundleId,
                   std::string url);
  // Without the gate.
  void OnItemClickHandler(bool canOpenApp, bool dontUseAppStoreOverlay, const std::string& bundleId,
                          const std::string& url);
  void OnCloseButtonPresses();
  void LoadPreviousScene();
  // Goes on with the visit that the other design began.
  void TakeOverFrom(const ShelfScene& other);

  static void ShowNoInternetAlert();
  void HideLoadingLayer();
  static std::string GetIdFromUrl(std::string_view url);

  Template smallAppTemplate;
  Template bigAppTemplate;
  Ref<AShelfItem> bigBannerIpad;
  Ref<AShelfItem> bigBannerIphone;
  // Chosen from those by the layout.
  Ref<AShelfItem> bigBanner;
  Template shelfItem;
  Ref<UiRect> closeBtn;
  Ref<AudioSource> audioSource;
  AudioClip clickSound;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnCardPlaced(AShelfItem& card) override;

 private:
  void SetUpLayout();
  void FillCards();

  bool _isFirstClick = true;
  std::unique_ptr<AppStoreHandler> _appStoreBridge;  // None on Android.
  std::vector<Ref<AShelfItem>> _clickableItems;
};

// Shows the design that suits the screen, and the other one when a resized window calls for it.
class ShelfSceneController : public Component {
 public:
  Ref<SceneObject> iphoneLandscapeDesign;
  Ref<SceneObject> notIphoneLandscapeDesign;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  SceneObject& DesignFor(bool isPhoneOnItsSide) const;
};

}  // namespace Korrelo::Lumeta
