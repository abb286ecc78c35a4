/*
 * Builds the garden and fills in the controller's lists and references. For each kind, AddBasket
 * makes a basket with its places and drop area, and the loop then adds the three fruits that
 * belong there. The controller and the drag and drop component refer to each other, so both are
 * created before they are connected.
 */
#include "gameplay/kit/drag_game_kit.h"
#include "games/game16/game16.h"

namespace Korrelo::Lumeta::Game16 {
namespace {

struct Kind {
  BasketType type;
  const char* sprite;
  Vec2 basket;  // Until the baskets are shuffled.
  // As many as kPlaces has entries; with more, the last fruit would find its basket full.
  Vec2 fruits[3];
};

constexpr Kind kKinds[] = {
    {BasketType::Orange,
     "props/orange",
     {-1.7f, 0.3f},
     {{-5.2f, -2.7f}, {2.6f, -2.45f}, {-1.3f, -4.15f}}},
    {BasketType::Pear, "props/pear", {1.75f, 0.3f}, {{0, -2.5f}, {-3.9f, -4.15f}, {3.9f, -4.1f}}},
    {BasketType::Apple,
     "props/apple",
     {5.2f, 0.3f},
     {{-2.6f, -2.5f}, {5.2f, -2.6f}, {1.3f, -4.2f}}},
};

struct Place {
  Vec2 position;
  float rotation;
  int order;
};

// Two side by side, and the third peeping out between them.
constexpr Place kPlaces[] = {{{-0.6f, 0.62f}, 12, 2}, {{0.6f, 0.6f}, -10, 3}, {{0, 1.02f}, 0, 1}};

// Gives its drop area.
SceneObject& AddBasket(SceneObject& root, const Kind& kind, Game16Controller::Places& freePlaces) {
  const Sprite fruit = kind.sprite;
  SceneObject& basket = root.AddChild(fruit.Name() + "-basket", kind.basket);
  AddPicture(basket, "game16/basket-back", {0, 0}, Order::kPlace);
  AddPicture(basket, "game16/basket-front", {0, 0}, Order::kFront);
  AddPicture(basket, fruit, {0, -0.44f}, Order::kFront + 1, 0.42f).Object().SetName("Label");

  // A parent of their own gives the places the sibling indices 0, 1 and 2, which GetSortingOrder
  // needs. Directly under the basket, the pictures would come before them and shift the count.
  SceneObject& places = basket.AddChild("Places");
  for (const auto& [position, rotation, order] : kPlaces) {
    SceneObject& place = places.AddChild("Place", position);
    place.SetRotation(rotation);
    place.SetScale(0.72f);
    freePlaces.push_back(place);
  }
  // Anywhere on the basket is in the basket.
  SceneObject& dropArea = basket.AddChild("DropArea");
  dropArea.Add<DropTarget>().bodies = {basket};
  // Has to remain a direct child of the basket, because RandomizePositions moves the parent of
  // each slot.
  return dropArea;
}

void AddGarden(SceneObject& root) {
  AddSpectator(root, Friend::Korrelo, {-5.3f, -1.25f}, 0.84f);
  AddAnimatedProp(root, "props/sun", {5.4f, 3.95f}, "twinkle");
  AddAnimatedProp(root, "props/butterfly", {0.3f, 3.3f}, "swish");
  AddProp<SqueezeObject>(root, "props/cloud", {-2.7f, 4.1f}, "whoosh");
}

}  // namespace

// Nine fruits lie on the lawn; each goes into the basket that bears its picture.
void BuildScene(Scene& scene) {
  const DragGameKit kit = AddDragGameKit(scene, {.backdrop = "game16/garden"});
  AddGarden(kit.root);

  auto& game = kit.root.Add<Game16Controller>();
  auto& dragAndDrop = kit.AddDragAndDrop<Game16DragAndDrop>();
  dragAndDrop.gam16Controller = game;
  dragAndDrop._settings.putInPlace.putAnimation = PutAnimation::JumpMove;
  dragAndDrop._settings.putInPlace.jumpMoveSettings.jumpPower = 1.5f;
  dragAndDrop._settings.putInPlace.scaleWhenFinalPositionReached = false;
  game._dragAndDropController = dragAndDrop;
  game._hintManager = kit.hints;
  game._finalPopUp = kit.popup;
  game._spawnSound = AudioClip("game16/sounds/sprout");
  // In the same order as the places are created: index 0 gives order 2, index 1 gives 3 and index
  // 2 gives 1.
  for (const Place& place : kPlaces) game._fruitSortingOrders.push_back(place.order);

  for (const Kind& kind : kKinds) {
    // PlacesOf returns a reference, so AddBasket fills the controller's own list for this kind.
    SceneObject& dropArea = AddBasket(kit.root, kind, game.PlacesOf(kind.type));
    game._slots.push_back(dropArea);
    // Valid only until the next emplace_back, which may move the elements, so each pass takes a
    // new one.
    DraggableElements& fruits = game._draggableFruits.emplace_back(kind.type).items;
    for (const Vec2& position : kind.fruits) {
      auto& fruit = AddItem(kit.items, kind.sprite, {.position = position, .scale = 0.88f});
      SceneObject& object = fruit.Object();
      // The suffixes "-1", "-2" and "-3" keep the names within a kind apart.
      object.SetName(object.Name() + "-" + std::to_string(fruits.size() + 1));
      // Hidden until ScaleItem lets it grow.
      object.SetScale(0);
      fruit.slotObjects = {dropArea};
      fruits.push_back(fruit);
      // Each fruit is in two lists: by kind for popping up, and in this flat one for the hints and
      // the total of 3 * 3 = 9 steps.
      game._items.push_back(fruit);
    }
  }
}

}  // namespace Korrelo::Lumeta::Game16
