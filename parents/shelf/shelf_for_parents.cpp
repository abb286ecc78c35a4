/*
 * Ranks the apps, has their cards placed and puts the parental gate before each opening of an app.
 * When the ranking gives nothing, it also starts a download of the shelf's data.
 */
#include "parents/shelf/shelf_for_parents.h"

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "parents/gate/parental_gate.h"
#include "parents/shelf_data/shelf_data.h"

namespace Korrelo::Lumeta {

void ShelfForParents::OnStart() {
  loadingLayer->SetActive(false);
  shelfItems = ShelfData::ShelfRotationLogic();
  Run(PlaceCards(shelfItems, bigBannerTemplate, smallBannerTemplate));
  if (!shelfItems.empty()) return;

  const SceneObject* holder = FindObject("ShelfData");
  // The holder or its component may be missing; then nothing is downloaded.
  if (ShelfData* data = holder ? holder->Get<ShelfData>() : nullptr) {
    data->Run(data->DownloadMetaJson(data->GetShelfUrl("")));
  }
}

void ShelfForParents::OnCardPlaced(AShelfItem& card) {
  card.OnItemClick.Subscribe(*this,
                             [this](bool canOpenApp, bool, std::string bundleId, std::string url) {
                               // The gate may answer after this handler has returned, so the id
                               // and the link are copied.
                               ParentalGate::GetInstance(false).ShowFor(
                                   *this, [=] { OpenAppAndroid(canOpenApp, bundleId, url); });
                             });
}

void ShelfForParents::OnCloseButtonPresses() {
  if (BeginClosing()) Scenes::Load("MainMenu");
}

}  // namespace Korrelo::Lumeta
