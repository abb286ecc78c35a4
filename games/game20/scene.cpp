#include "gameplay/kit/drag_game_kit.h"
#include "games/game20/game20.h"

namespace Korrelo::Lumeta::Game20 {
namespace {

struct Piece {
  const char* name;
  Vec2 hole;
  // Until they are shuffled. They are in the air, so a piece that comes home tumbles back in.
  Vec2 home;
};

constexpr Piece kPieces[] = {
    {"circle", {1.3f, 0.05f}, {-5.85f, 1.2f}},  {"triangle", {3.5f, 0.05f}, {-3.9f, 0.95f}},
    {"square", {5.7f, 0.05f}, {-1.85f, 1.1f}},  {"star", {1.3f, -2.15f}, {-5.4f, 3.1f}},
    {"heart", {3.5f, -2.15f}, {-3.45f, 2.85f}}, {"hexagon", {5.7f, -2.15f}, {-1.65f, 3.6f}},
};

constexpr float kBallRadius = 0.96f;
constexpr float kHoleScale = 1.16f;
constexpr int kShapeOrder = 2;

// The middle of the jar's round bottom, and its radius inside.
constexpr Vec2 kJar{-3.75f, -0.85f};
constexpr float kJarRadius = 3.12f;

// The walls are thick, and go on above the jar and the screen: no piece can get out by itself.
void AddJar(SceneObject& root) {
  constexpr float kThickness = 0.6f;
  constexpr float kHeight = 8;
  constexpr int kSegmentDegrees = 10;

  SceneObject& jar = root.AddChild("Jar", kJar);
  AddPicture(jar, "game20/jar-back", {0, 0}, Order::kPlace);
  AddPicture(jar, "game20/jar-front", {0, 0}, Order::kFront);
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 middle(side * (kJarRadius + kThickness / 2), kHeight / 2);
    jar.Add<BoxCollider>(Vec2(kThickness, kHeight), middle).solid = true;
  }
  const Vec2 inner(kJarRadius, 0);
  const Vec2 outer(kJarRadius + kThickness, 0);
  for (int from = 180; from < 360; from += kSegmentDegrees) {
    const int to = from + kSegmentDegrees;
    const std::vector corners{Rotated(inner, from), Rotated(outer, from), Rotated(outer, to),
                              Rotated(inner, to)};
    jar.Add<PolygonCollider>(corners).solid = true;
  }
}

CommonDraggableElement& AddPiece(SceneObject& items, const std::string& picture, Vec2 home) {
  SpriteRenderer& shape = AddPicture(items, picture, home, kShapeOrder, /*scale=*/0);
  SceneObject& object = shape.Object();
  AddPicture(object, "game20/glint", {0, 0}, kShapeOrder + 1);
  AddPicture(object, "game20/ball", {0, 0}, kShapeOrder - 1).Object().SetLocalDepth(1);
  object.Add<CircleCollider>(kBallRadius).touchMargin = kItemTouchMargin;

  auto& body = object.Add<Body>();
  body.gravityScale = 1.4f;
  body.bounciness = 0.35f;
  // Or the last ball would swing in the round bottom for ever.
  body.spinDamping = 4;

  auto& change = object.Add<ChangeSprite>();
  change._spriteRenderer = shape;
  change._target = picture + "-glad";

  auto& piece = object.Add<CommonDraggableElement>();
  piece.defaultSortingLayer = kShapeOrder;
  // In flight the ball keeps its order from the hand, and only its depth holds it behind the shape.
  piece.movingByScriptSortingLayer = piece.wrongSortingLayer;
  piece.finalScaleValue = kHoleScale;
  return piece;
}

SceneObject& AddHole(SceneObject& root, const std::string& picture, Vec2 position) {
  SceneObject& hole =
      AddPicture(root, picture + "-hole", position, Order::kPlace, kHoleScale).Object();
  hole.Add<CircleCollider>();
  return hole;
}

// Beside the jar or the wagon, on screens wide enough for it. The stand is made smaller, not the
// prop, whose reaction scales it back to 1.
SceneObject& AddSmallStand(SceneObject& root, const Sprite& picture, Vec2 place) {
  SceneObject& stand = AddSideStand(root, picture.Name(), place, /*playEdge=*/6.9f);
  stand.SetScale(0.75f);
  return stand;
}

void AddCircus(SceneObject& root) {
  AddPicture(root, "game20/wagon", {3.5f, -1.05f}, Order::kFurniture);
  AddSpectator(root, Friend::Korrelo, {1.9f, 1.72f}, 0.62f);
  AddAnimatedProp(root, "game20/seal", {5.3f, 1.72f}, "bark");
  AddAnimatedProp(root, "game20/parrot", {-3.3f, 5.6f}, "tweet");

  AddProp<SqueezeObject>(AddSmallStand(root, "game20/drum", {-8.5f, -3.5f}), "game20/drum", {0, 0},
                         "drum");
  AddAnimatedProp(AddSmallStand(root, "game20/hat", {8.45f, -4.75f}), "game20/hat", {0, 0},
                  "boing");
}

}  // namespace

// Six shapes tumble into a jar; each has a hole in the side of the circus wagon.
void BuildScene(Scene& scene) {
  const DragGameKit kit = AddDragGameKit(scene, {.backdrop = "game20/circus"});
  AddCircus(kit.root);
  AddJar(kit.root);

  auto& game = kit.root.Add<Game20Controller>();
  auto& dragAndDrop = kit.AddDragAndDrop<Game20DragAndDrop>();
  dragAndDrop._game20Controller = game;
  dragAndDrop._settings.autoInstallFactor = 0.18f;
  game._dragAndDropController = dragAndDrop;
  game._hintManager = kit.hints;
  game._finalPopUp = kit.popup;
  game._spawnSound = AudioClip("game20/sounds/tumble");
  game._totalSteps = std::ssize(kPieces);

  for (const auto& [name, hole, home] : kPieces) {
    const std::string picture = std::string("game20/") + name;
    CommonDraggableElement& piece = AddPiece(kit.items, picture, home);
    game._draggableElements.push_back(piece);
    game._slots.push_back(AddHole(kit.root, picture, hole));
    dragAndDrop._rigidbody2Ds.push_back(piece.Object().Require<Body>());
  }
}

}  // namespace Korrelo::Lumeta::Game20
