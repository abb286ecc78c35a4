#include "gameplay/kit/drag_game_kit.h"
#include "games/game29/game29.h"
#include "games/game29/next_ring_marker.h"

namespace Korrelo::Lumeta::Game29 {
namespace {

// The middle of a stand's top. The game sets x to suit the screen.
constexpr Vec2 kFoot{0, -3.45f};
constexpr float kRingThickness = 1.05f;
// Bottom to top. The differences in size still show, and the smallest ring is still easy to take.
constexpr float kScalesOnShelf[] = {0.55f, 0.58f, 0.63f, 0.71f};

// A pyramid from back to front. The halves take one order for each ring.
constexpr int kBackHalves = 2;
constexpr int kPole = 10;
constexpr int kFrontHalves = 11;
constexpr int kMarker = 20;
constexpr int kArrivingRing = 30;

void AddMarker(SceneObject& pyramid, CommonDraggableElement& ring, Vec2 place) {
  const Sprite& sprite = ring.spriteRenderer->GetSprite();
  SceneObject& object = pyramid.AddChild("Marker", place);
  auto& marker = object.Add<NextRingMarker>();
  marker.ring = ring;
  int order = kMarker;
  for (const auto& [look, alpha] :
       {std::pair(Look::Outline, 1.0f), {Look::Silhouette, 0.7f}, {Look::Plain, 0.45f}}) {
    auto& layer = object.AddChild("Layer").Add<SpriteRenderer>(sprite.WithLook(look), order++);
    marker.layers.push_back({layer, alpha});
  }
}

Game29Controller::PyramidData AddPyramid(const ShelfGameKit& kit, const std::string& shape) {
  SceneObject& pyramid = kit.root.AddChild(shape + "-pyramid", kFoot);
  AddPicture(pyramid, "game29/" + shape + "-stand", {0, 0}, Order::kPlace);
  AddPicture(pyramid, "game29/" + shape + "-pole", {0, 0}, kPole);
  auto& pictures = pyramid.Add<Game29PyramidManager>();
  pictures._itemPumpSound = AudioClip("game29/sounds/pump");

  DraggableElements rings;
  for (int i = 0; i < std::ssize(kScalesOnShelf); ++i) {
    const std::string picture = "game29/" + shape + "-" + std::to_string(i + 1);
    const Vec2 place{0, (static_cast<float>(i) + 0.5f) * kRingThickness};
    SpriteRenderer& front = AddPicture(pyramid, picture + "-front", place, kFrontHalves + i);
    SpriteRenderer& back = AddPicture(front.Object(), picture + "-back", {0, 0}, kBackHalves + i);
    pictures.items.push_back({front, back});

    auto& ring = AddItem(kit.items, picture, {.scale = kScalesOnShelf[i]});
    ring.putInPlaceSortingLayer = kArrivingRing;
    rings.push_back(ring);
    AddMarker(pyramid, ring, place);
  }
  SceneObject& dropArea = pyramid.AddChild(shape + "-drop-area", {0, 2});
  dropArea.Add<DropTarget>().bodies = {pyramid};
  return {.pyramidMager = pictures, .items = rings, ._dropArea = dropArea};
}

void AddOasis(SceneObject& root, SceneObject& firstPyramid) {
  // He stands on the sand in front, between the pyramids wherever the screen puts them, and in
  // front of the rings that have been stacked. The marker of a next ring stays in front of him.
  AddSpectator(firstPyramid, Friend::Korrelo, {2.49f, -1.72f}, 0.47f, kFrontHalves + 4);
  AddAnimatedProp(root, "props/sun", {2.9f, 4}, "twinkle");
  AddAnimatedProp(root, "game29/camel", {-5.9f, 0.5f}, "camel");
  AddProp<SqueezeObject>(root, "props/cloud", {-2.4f, 4.2f}, "whoosh");
}

}  // namespace

// Two toy pyramids stand on mats in the desert, a round one and a square one. The rings roll in on
// the shelf, and go onto the poles from the widest to the narrowest.
void BuildScene(Scene& scene) {
  const ShelfGameKit kit = AddShelfGameKit(scene, {.backdrop = "game29/oasis"});

  auto& game = kit.root.Add<Game29Controller>();
  auto& dragAndDrop = kit.AddDragAndDrop<Game29DragAndDrop>();
  dragAndDrop._gameController = game;
  dragAndDrop._settings.putInPlace.putAnimation = PutAnimation::JumpMove;
  dragAndDrop._settings.putInPlace.jumpMoveSettings = {.duration = 0.45f, .jumpPower = 1.6f};
  // A bounce on arrival would not match the picture that takes over.
  dragAndDrop._settings.putInPlace.scaleWhenFinalPositionReached = false;
  game._game29DragAndDrop = dragAndDrop;
  game._hintManager = kit.hints;
  game._finalPopUp = kit.popup;
  game._shelf = kit.shelf;

  game._pyramidDatas = {AddPyramid(kit, "round"), AddPyramid(kit, "square")};
  for (const auto& pyramid : game._pyramidDatas) dragAndDrop.slots.push_back(pyramid._dropArea);
  AddOasis(kit.root, game._pyramidDatas[0].pyramidMager->Object());
}

}  // namespace Korrelo::Lumeta::Game29
