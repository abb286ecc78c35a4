/*
 * Drives a game in which pieces with physics bodies are dragged into slots. The controller
 * shuffles the pieces' places on creation, then at the start pairs them with their slots and
 * scales them in while touch is blocked, and arms the hint. The drag hooks switch a piece's body
 * off when it is touched, and on again shortly after it has flown home. A placed piece keeps its
 * body off, and is counted towards the end of the game.
 */
#include "games/game20/game20.h"

#include "app/sound/common_audio_controller.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "gameplay/kit/chance.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta {
namespace {

// Each just behind the shape's own order in that state.
constexpr int kRestingBallOrder = 1;
constexpr int kWrongBallOrder = 98;
constexpr int kHeldBallOrder = 99;

constexpr float kBallFadeDuration = 0.1f;
constexpr float kPauseBeforeFalling = 0.1f;

SceneObject& GlintOf(const CommonDraggableElement& piece) { return piece.Object().Child(0); }

SpriteRenderer& BallOf(const CommonDraggableElement& piece) {
  return piece.Object().Child(1).Require<SpriteRenderer>();
}

// A kinematic body alone would still shove the other pieces, and could press them through a wall.
void SetLoose(const CommonDraggableElement& piece, bool isLoose) {
  Body& body = piece.Object().Require<Body>();
  body.kind = isLoose ? Body::Kind::Dynamic : Body::Kind::Kinematic;
  body.SetEnabled(isLoose);
  // Cleared both ways, so a piece that is let go again starts from rest, not with the speed it had
  // when it was taken.
  body.velocity = {0, 0};
  body.spin = 0;
}

}  // namespace

void Game20Controller::RandomizePositions() {
  std::vector<Ref<SceneObject>> pieces;
  // Only this copy of the references is handed over, so the piece list keeps its order and piece i
  // still belongs to slot i.
  for (const auto& piece : _draggableElements) pieces.emplace_back(piece->Object());
  ShufflePositions(pieces);
}

void Game20Controller::OnStart() {
  Run(StartGameIteration());
  _dragAndDropController->slots = _slots;
}

Routine Game20Controller::StartGameIteration() {
  _dragAndDropController->BlockTouch(true);
  SetupDraggableItems();
  ScaleDraggableElements(_scaleDuration);
  // By default the pieces grow for 0.5 s and touch comes back after 1 s, so none can be grabbed
  // half grown.
  co_await Seconds(_waitBeforeIterationStart);
  _dragAndDropController->BlockTouch(false);
  StartHint();
}

void Game20Controller::ScaleDraggableElements(float duration) {
  CommonAudioController::PlaySound(_spawnSound);
  for (const auto& piece : _draggableElements) piece->Scale(1, duration, kDefaultEase);
}

void Game20Controller::CheckForGameComplete() {
  // Must be called once for each placed piece. With a total of six, the sixth call makes the count
  // equal and starts the finish; a further call would not start it again.
  if (++_completedStepsInIteration == _totalSteps) Run(FinishGame(_delayBeforeFinish));
}

Routine Game20Controller::FinishGame(float delay) {
  Log::Info("GAME FINISHED");
  co_await Seconds(delay);
  _finalPopUp->StartPopup();
}

void Game20Controller::SetTouchEnabled(bool isBlocked) {
  _dragAndDropController->BlockTouch(isBlocked);
}

void Game20DragAndDrop::CustomActionWhenPointerDown() {
  _lastTouchedDraggableElement = touchedDraggableElement;
  GlintOf(*touchedDraggableElement).SetActive(false);
  // Already now: a piece that is only tapped flies home too, and must not be falling meanwhile.
  SetLoose(*touchedDraggableElement, false);
  _game20Controller->StopHint();
}

void Game20DragAndDrop::CustomActionWhenDrag() {
  _lastTouchedObject = touchedObject;
  // The ball is a sprite with an order of its own, so it has to be raised along with the shape.
  SetLayer(kHeldBallOrder, BallOf(*touchedDraggableElement));
}

void Game20DragAndDrop::CustomActionWhenPointerUp() {
  const Item& piece = *_lastTouchedDraggableElement;
  // A placed piece loses its ball, so the glint on it must stay hidden.
  if (!piece.IsInstalled()) GlintOf(piece).SetActive(true);
}

void Game20DragAndDrop::CustomActionWhenWrong(bool) {
  SetLayer(kWrongBallOrder, BallOf(*_lastTouchedDraggableElement));
}

void Game20DragAndDrop::CustomActionWhenReturnToBackCompleted(Item& item) {
  GlintOf(item).SetActive(true);
  _game20Controller->StartHint();
  Run(TurnOnDynamic(item, kPauseBeforeFalling));
  SetLayer(kRestingBallOrder, BallOf(item));
}

void Game20DragAndDrop::CustomActionWhenObjectPutInPlace(Item& item, SceneObject& slot) {
  item.SetTouchable(false);
  item.Object().Require<ChangeSprite>().ChangeSpriteToTarget();
  FadeSprite(BallOf(item), kBallFadeDuration);
  // The body has been off since the piece was touched, and must stay off to hold the piece in its
  // hole; this only drops it from the list of unplaced ones.
  RemoveRigidBody(item.Object().Require<Body>());
  slot.Require<Collider>().SetEnabled(false);
  _game20Controller->StartHint();
  _game20Controller->CheckForGameComplete();
}

Routine Game20DragAndDrop::TurnOnDynamic(Ref<Item> element, float delay) {
  co_await Seconds(delay);
  // Read after the wait, since the piece may have been placed or sent home again meanwhile, and
  // its body must then stay off.
  if (element->GetInstalledStatus() == InstalledStatus::NotInstalled && !element->isReturning) {
    SetLoose(*element, true);
  }
}

void Game20DragAndDrop::FadeSprite(SpriteRenderer& sprite, float duration) {
  Run(Tween::Fade(sprite, 0, duration));
}

}  // namespace Korrelo::Lumeta
