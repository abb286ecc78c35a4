/*
 * Runs the shelf of apps in two designs, one for a phone on its side and one for everything else.
 * When a design starts, it gathers the apps, chooses banner, card and grid by its canvas's name,
 * and has the cards placed; the layout must come before the cards, which are made from the chosen
 * templates. Taps come back to OnItemClick, which asks the parental gate until it has been passed
 * once. The controller checks the orientation at each frame and swaps the designs, handing over
 * whether the gate was passed.
 */
#include "parents/shelf/shelf_scene.h"

#include <functional>
#include <utility>

#include "app/back_key/escape_button_click_handler.h"
#include "app/native/my_native_bindings.h"
#include "app/scene_helpers/loading_layer.h"
#include "app/screen/device_info.h"
#include "app/transition/scene_transition.h"
#include "engine/audio/audio_source.h"
#include "parents/gate/parental_gate_math.h"
#include "parents/shelf/shelf_grids.h"
#include "parents/shelf_data/shelf_data.h"
#include "parents/shelf_data/shelf_extensions.h"
#include "parents/store_overlay/app_store_handler.h"
#include "platform/base/log.h"
#include "platform/device/app_identity.h"
#include "services/alerts/alert.h"

namespace Korrelo::Lumeta {
namespace {

constexpr float kTransitionSeconds = 1;

const char* Spelled(bool flag) { return flag ? "True" : "False"; }

bool IsPhoneOnItsSide() { return !DeviceInfo::IsIpad() && DeviceInfo::IsDeviceLandscape(); }

void Arrange(GridLayout& grid, const GridOptions& options) {
  grid.columns = options.columns;
  grid.cellSize = options.cellSize;
  grid.spacing = options.spacing;
  grid.padding = options.padding;
}

}  // namespace

ShelfScene::ShelfScene() = default;
ShelfScene::~ShelfScene() = default;

void ShelfScene::OnStart() {
  // The list is whole until the menu's badge has ranked it.
  shelfItems = ShelfData::FilterAppsByStoreLocale();
  // The app does not offer itself.
  std::erase_if(shelfItems,
                [](const ShelfApp& app) { return app->bundleId == AppIdentity::kPackageId; });
  audioSource = Object().GetOrAdd<AudioSource>();
  SetUpLayout();
  FillCards();
}

void ShelfScene::OnEnable() {
  // Tied to being enabled, so a hidden design does not answer the back key.
  EscapeButtonClickHandler::Subscribe(*this, [this] { OnCloseButtonPresses(); });
}

void ShelfScene::OnDisable() { EscapeButtonClickHandler::Unsubscribe(*this); }

void ShelfScene::OnDestroy() {
  Log::Info("ShelfScene OnDestroy");
  if (_appStoreBridge) {
    Log::Info("ShelfScene DisposeBridge ");
    _appStoreBridge->Dispose();
  }
  // The list is emptied before the walk, and a card may be gone already, so each is tested.
  for (const Ref<AShelfItem>& card : std::exchange(_clickableItems, {})) {
    if (card) card->OnItemClick.Unsubscribe(*this);
  }
}

void ShelfScene::SetUpLayout() {
  const std::string& canvas = Object().Parent()->Name();
  if (canvas == kPhoneLandscapeCanvas) {
    bigBanner = bigBannerIphone;
    shelfItem = smallAppTemplate;
  } else if (canvas == kGeneralCanvas) {
    const bool isUprightPhone = ShelfGrids::IsUprightPhone();
    bigBanner = isUprightPhone ? bigBannerIphone : bigBannerIpad;
    shelfItem = isUprightPhone ? bigAppTemplate : smallAppTemplate;
    Arrange(allGames->Require<GridLayout>(),
            isUprightPhone ? ShelfGrids::kOneColumn : ShelfGrids::kTwoColumns);
    // Doubles what the builder gave, a width of 112 to 224. A second call would double it again.
    if (isUprightPhone) closeBtn->SetSize(2.0f * closeBtn->Size());
  }
}

void ShelfScene::FillCards() {
  Log::Info("shelfItems.count: {}", shelfItems.size());
  ShelfApps shown;
  for (const ShelfApp& app : shelfItems) {
    // The first app stays even when it is installed; later ones are dropped if the device can open
    // them. With A and B installed, the list A, B, C becomes A, C.
    if (shown.empty() || !MyNativeBindings::CanOpenApplication(app->bundleId)) shown.push_back(app);
  }
  Run(PlaceCards(std::move(shown), bigBanner, shelfItem));
}

void ShelfScene::OnCardPlaced(AShelfItem& card) {
  card.OnItemClick.Subscribe(*this, std::bind_front(&ShelfScene::OnItemClick, this));
  // Kept so that OnDestroy can unsubscribe from it.
  _clickableItems.emplace_back(card);
}

void ShelfScene::OnItemClick(bool canOpenApp, bool /*dontUseAppStoreOverlay*/, std::string bundleId,
                             std::string url) {
  Log::Info(
      "== ShelfScene == OnItemClick == _isFirstClick: [{}]  canOpenApp: [{}]  bundleId: [{}]  "
      "url: [{}]",
      Spelled(_isFirstClick), Spelled(canOpenApp), bundleId, url);
  // Once the gate has been passed, later taps open the app at once.
  if (!_isFirstClick) {
    OpenAppAndroid(canOpenApp, bundleId, url);
    return;
  }
  OnShelfParentalGateOpened.Raise();
  // The flag is cleared only on success, so after a failed gate the next tap asks again. The id
  // and the link are copied, as the answer may come after this call has returned.
  ParentalGate::GetInstance(false).ShowFor(
      *this,
      [=, this] {
        OnShelfParentalGatePassed.Raise();
        OpenAppAndroid(canOpenApp, bundleId, url);
        _isFirstClick = false;
      },
      [] { Log::Info("ShelfScene OnParentalGateFailed"); });
}

void ShelfScene::OnItemClickHandler(bool canOpenApp, bool /*dontUseAppStoreOverlay*/,
                                    const std::string& bundleId, const std::string& url) {
  OpenAppAndroid(canOpenApp, bundleId, url);
}

void ShelfScene::OnCloseButtonPresses() {
  // Presses that come while the shelf is closing do nothing, so the sound and the scene change are
  // not repeated.
  if (!BeginClosing()) return;
  audioSource->PlayOverlapping(clickSound);
  LoadPreviousScene();
}

void ShelfScene::LoadPreviousScene() {
  // A subscriber takes over the leaving completely; the default transition is then not started.
  if (OnCustomTransitionRequested.HasSubscribers()) {
    OnCustomTransitionRequested.Raise();
    return;
  }
  SceneTransition& transition = SceneTransition::_instance();
  transition.LoadSceneWithTransition(transition.previouSceneName, /*transparent=*/false,
                                     kTransitionSeconds);
}

// A gate passed in one design stays passed in the other when the device is turned.
void ShelfScene::TakeOverFrom(const ShelfScene& other) { _isFirstClick = other._isFirstClick; }

void ShelfScene::ShowNoInternetAlert() {
  Alert("No Internet Connection", "Make sure your device is connected to the internet")
      .SetPositiveButton("OK", [] { Log::Info("Ok handler"); })
      .Show();
}

void ShelfScene::HideLoadingLayer() {
  if (_appStoreBridge) _appStoreBridge->OnCloseAppStore.Unsubscribe(*this);
  LoadingLayer::HideLoadingLayer();
}

std::string ShelfScene::GetIdFromUrl(std::string_view url) {
  return ShelfExtensions::ParseAppStoreUrl(url).appId;
}

void ShelfSceneController::OnStart() {
  Log::Info("is ipad: {} is landscape {}", Spelled(DeviceInfo::IsIpad()),
            Spelled(DeviceInfo::IsDeviceLandscape()));
  const bool isPhoneOnItsSide = IsPhoneOnItsSide();
  if (isPhoneOnItsSide) Log::Info("Iphone and landscape");
  DesignFor(isPhoneOnItsSide).SetActive(true);
  DesignFor(!isPhoneOnItsSide).SetActive(false);
}

void ShelfSceneController::OnUpdate() {
  SceneObject& wanted = DesignFor(IsPhoneOnItsSide());
  // Ends here at every frame in which the right design is already shown.
  if (wanted.IsActive()) return;
  SceneObject& shown = DesignFor(!IsPhoneOnItsSide());
  // While the gate is up or the shelf is closing, the swap is only put off: the next frame tries
  // again.
  const ShelfScene& current = *shown.GetInChildren<ShelfScene>();
  // The gate's actions and the closing belong to the design that began them.
  if (ParentalGateMath::IsShown() || current.IsClosing()) return;
  // Hidden first, so that the old design gives up the back key before the new one takes it.
  shown.SetActive(false);
  wanted.SetActive(true);
  wanted.GetInChildren<ShelfScene>()->TakeOverFrom(current);
}

SceneObject& ShelfSceneController::DesignFor(bool isPhoneOnItsSide) const {
  return isPhoneOnItsSide ? *iphoneLandscapeDesign : *notIphoneLandscapeDesign;
}

}  // namespace Korrelo::Lumeta
