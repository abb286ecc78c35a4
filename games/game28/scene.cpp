#include "app/palette/palette.h"
#include "gameplay/kit/drag_game_kit.h"
#include "games/game28/game28.h"

namespace Korrelo::Lumeta::Game28 {
namespace {

using namespace Palette;

// The controller gives both their x, by the shape of the screen.
constexpr float kPainterY = -4.75f;
constexpr float kDrawingY = 0.75f;
// The middle of the paper, in the pixels of drawing.svg.
constexpr Vec2 kPaperMiddle{345, 360};

// A group of drawing.svg: white between its lines, so that a tint colours it in.
struct Piece {
  const char* group;
  Color color;
};

struct Area {
  const char* paint;
  std::vector<Piece> pieces;
};

// Back to front.
std::vector<Area> Areas() {
  return {
      {"game28/yellow", {{"rays", kYellowShade}, {"sun", kYellow}}},
      {"game28/blue", {{"drops", kBlue}, {"cloud", Color::Hex(0x6DBDF7)}}},
      {"game28/green", {{"far-hill", kLime}, {"near-hill", kGreen}}},
      {"game28/red", {{"stalk", kCreamShade}, {"cap", kRed}}},
      {"game28/purple", {{"snail", Color::Hex(0xDDC6FA)}, {"shell", kPurple}}},
  };
}

SpriteRenderer& AddPiece(SceneObject& drawing, std::string_view group) {
  const Sprite sprite = Sprite::Group("game28/drawing", group);
  const Vec2 offset = (sprite.PivotInFile() - kPaperMiddle) / kPixelsPerUnit;
  return AddPicture(drawing, sprite, {offset.x, -offset.y}, Order::kFurniture + 1);
}

void AddArea(Game28Controller& game, const Area& area) {
  DropAreas& drops = game._dropAreas.emplace_back();
  RendPair& pieces = game._rendPairs.emplace_back();
  for (const auto& [group, color] : area.pieces) {
    SceneObject& piece = AddPiece(*game._drawing, group).Object();
    auto& pulse = piece.Add<PulseAnimationManager>();
    pulse.SetColors(kWhite, Lerp(kWhite, color, 0.75f));
    pulse.SetPeriod(1.4f);
    pulse._endColor = color;
    drops.dropArea.push_back(piece);
    pieces.rendObjects.push_back(pulse);
  }
}

Game28KorreloController& AddPainter(SceneObject& root) {
  SceneObject& object = root.AddChild("Painter", {0, kPainterY});
  auto& painter = object.Add<Game28KorreloController>();
  painter._korrelo =
      AddFriend(object, Friend::Korrelo, {0, 0}, 0.85f, Order::kFriend, "game28/painter");
  painter._bubble = AddPicture(object, "game28/bubble", {0.5f, 6.1f}, Order::kFriend, 0).Object();
  SceneObject& wish = painter._bubble->AddChild("Wish");
  wish.SetScale(0);
  painter._bubbleInnerItem = wish.Add<SpriteRenderer>(Sprite(), Order::kFriend + 1);
  painter._cloudAppearSound = AudioClip("game28/sounds/wish");
  painter._korreloTapSound = AudioClip("sounds/giggle");
  painter._korreloWrongSound = AudioClip("game28/sounds/oh");
  painter._korreloCorrectSound = AudioClip("game28/sounds/paint");

  object.Add<BoxCollider>(Vec2(2.8f, 4), Vec2(0, 2));
  object.Add<ColliderButtonController>();
  return painter;
}

void AddTerrace(SceneObject& root) {
  AddAnimatedProp(root, "game28/pigeon", {2.4f, -4.85f}, "coo");
  AddProp<JumpingObject>(root, "game28/brushes", {-1.7f, -4.15f}, "clink");
}

}  // namespace

// A drawing hangs from the line on a roof terrace, and five pots of paint wait on the shelf.
void BuildScene(Scene& scene) {
  const ShelfGameKit kit = AddShelfGameKit(scene, {.backdrop = "game28/terrace"});
  AddTerrace(kit.root);

  auto& game = kit.root.Add<Game28Controller>();
  auto& dragAndDrop = kit.AddDragAndDrop<Game28DragAndDrop>();
  dragAndDrop._gameController = game;
  // A pot shrinks away on arrival, so it must have its final size before.
  dragAndDrop._settings.putInPlace.scaleWhenFinalPositionReached = false;
  game._gameDragAndDrop = dragAndDrop;
  game._shelf = kit.shelf;
  game._hintManager = kit.hints;
  game._finalPopup = kit.popup;
  game._korreloController = AddPainter(kit.root);
  game._korreloTapButton = game._korreloController->Object().Require<ColliderButtonController>();
  game._drawing = AddPicture(kit.root, "game28/paper", {0, kDrawingY}, Order::kFurniture).Object();

  for (const Area& area : Areas()) {
    AddArea(game, area);
    game._items.push_back(AddItem(kit.items, area.paint, {.scale = 0.85f}));
    game._bubbleSprites.push_back(area.paint);
  }
  AddPiece(*game._drawing, "details");
}

}  // namespace Korrelo::Lumeta::Game28
