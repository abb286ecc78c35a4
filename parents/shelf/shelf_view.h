#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "parents/shelf_cards/a_shelf_item.h"

namespace Korrelo::Lumeta {

class PictureKeeper;

// What the shelf scene and the panel for parents share: a banner for the first app, cards for the
// others, and a note when there is nothing to show.
class ShelfView : public Component {
 public:
  // Launches an installed app, or else opens its store page. Only for a grown-up: the caller has
  // asked the gate.
  static void OpenAppAndroid(bool canOpenApp, const std::string& bundleId, const std::string& url);
  bool IsClosing() const { return _isClosing; }

  Ref<SceneObject> allGames;  // Holds the list's cards.
  Ref<SceneObject> emptyNote;
  int counter = 0;  // The cards attempted.
  ShelfApps shelfItems;

 protected:
  // Cards come one by one, as their pictures are read. An app without its picture gets none.
  Task<> PlaceCards(ShelfApps shown, Ref<AShelfItem> banner, Template listCard);
  virtual void OnCardPlaced(AShelfItem& card) = 0;
  // The card's picture is then held only while the card is near the screen.
  void KeepOnDemand(Ref<Image> icon, std::string name, IVec2 fit, Sprite placeholder);
  // The most that a rectangle of the view's canvas spans on the screen, in either orientation.
  IVec2 PixelsFor(Vec2 units) const;
  // Tells the shelf data, once. False when it is closing already.
  bool BeginClosing();

 private:
  bool _isClosing = false;
  Ref<PictureKeeper> _keeper;
};

}  // namespace Korrelo::Lumeta
