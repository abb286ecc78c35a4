/*
 * Lays out a market stall with three baskets and sets up the runner that supplies it. Fruits enter
 * from either side, stop on the counter and are dragged to a slot named after their colour. From
 * there two parts work side by side: the custom action sinks the fruit, and BasketHeap shows a
 * small copy of it in the basket.
 */
#include "gameplay/kit/runner_kit.h"
#include "games/game15/basket_heap.h"
#include "games/game15/sink_action.h"

namespace Korrelo::Lumeta::Game15 {
namespace {

// Shared by the spawn points and the entrances, so that the way in is level.
constexpr float kCounterY = 1.55f;

// The colour names the slot and also selects the two pictures, so it has to match both.
void AddBasket(SceneObject& root, const std::string& color, Vec2 position) {
  SceneObject& basket = root.AddChild(color + "-basket", position);
  // Back and front share one position and differ only in order, which leaves room between them for
  // the fruit.
  AddPicture(basket, "game15/basket-" + color + "-back", {0, 0}, Order::kPlace);
  AddPicture(basket, "game15/basket-" + color + "-front", {0, 0}, Order::kFront);
  // Low enough for a fruit to sink behind the rim.
  constexpr Vec2 kBottom{0, -0.5f};
  // One stick point for each of the four fruits of a colour. All are the same point, since the
  // fruits vanish there and the heap does the spreading out.
  AddStickPoints(basket.Add<Slot>(color), {kBottom, kBottom, kBottom, kBottom});
  // Has to be on the same object as the slot, because BasketHeap compares the slot's object with
  // its own.
  basket.Add<BasketHeap>();
}

void AddMarket(SceneObject& root) {
  AddSpectator(root, Friend::Rabbit, {-5.7f, -3.9f}, 0.82f);
  AddAnimatedProp(root, "props/butterfly", {-5.9f, 1.9f}, "swish");
  auto& bell = AddProp<MovingRotatingObject>(root, "game15/bell", {6.55f, 2.75f}, "bell");
  bell.rotationAxisCenter = {0, 0.6f};
  bell.zRotation = 25;
}

}  // namespace

// Twelve fruits come onto the counter of a market stall, four at a time; each goes into the basket
// of its colour, whose badge is on its sticker.
void BuildScene(Scene& scene) {
  const RunnerKit kit = AddRunnerKit(
      scene, {.backdrop = "game15/market",
              .items = {"game15/red-apple", "game15/red-strawberry", "game15/red-cherries",
                        "game15/red-melon", "game15/yellow-banana", "game15/yellow-lemon",
                        "game15/yellow-pineapple", "game15/yellow-pear", "game15/purple-grapes",
                        "game15/purple-plum", "game15/purple-blackberry", "game15/purple-fig"},
              .tuneItem = [](Draggable& fruit) {
                fruit.draggableAnimationHandler.returnToPointAnimation =
                    DraggableAnimationHandler::MoveAnimation::Arc;
                fruit.draggableAnimationHandler.moveAnimationTime = 0.6f;
              }});
  AddMarket(kit.root);
  AddBasket(kit.root, "red", {-2.3f, -2.9f});
  AddBasket(kit.root, "yellow", {1.3f, -2.9f});
  AddBasket(kit.root, "purple", {4.9f, -2.9f});
  AddSpawnpoints(kit.root,
                 {{-2.7f, kCounterY}, {-0.3f, kCounterY}, {2.1f, kCounterY}, {4.5f, kCounterY}});

  kit.spawner.Add<OneTwoPoolGenerator>();
  kit.spawner.Add<MoveFromSidesSpawnBehaviour>().initialSpawnpoints = {
      kit.root.AddChild("LeftEntrance", {-14, kCounterY}),
      kit.root.AddChild("RightEntrance", {14, kCounterY})};
  kit.spawner.Add<TurnBasedSpawner>();
  kit.postActions.UseCustomAction<Gameplay::PostActions::CUSTOM_GAME15_Action>();
}

}  // namespace Korrelo::Lumeta::Game15
