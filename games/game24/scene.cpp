/*
 * Builds the workshop: the watching bear, the sounds, the maker with a bubble, and one stage for
 * each toy. References are wired up here, and the controller and stages run the game through them
 * later. The maker, bubble, sounds and toy player are shared by the stages, while a stage has its
 * own skeleton, part pictures and hollows. A toy's name and a part's name together form the sprite
 * name.
 */
#include <array>

#include "app/shuffle/shuffle.h"
#include "app/sound/sfx_controller.h"
#include "engine/tween/tween.h"
#include "gameplay/kit/drag_game_kit.h"
#include "games/game24/tap_toy.h"
#include "games/game24/toolbox.h"

namespace Korrelo::Lumeta::Game24 {
namespace {

constexpr std::string_view kMakerRig = "game24/maker";
constexpr Vec2 kMaker{-3.5f, -1.5f};
constexpr Vec2 kToy{1.5f, -1.05f};
constexpr Vec2 kBear{5.75f, -1.4f};
constexpr float kBearScale = 0.52f;
// Half a unit of bench shows below it, where a hand rests.
constexpr Vec2 kToolbox{0, -3.38f};
// One tray for each part of a toy; the length of this array also fixes how many parts a toy has.
constexpr std::array<Vec2, 4> kTrays{
    {{-4.7f, -3.27f}, {-1.57f, -3.27f}, {1.57f, -3.27f}, {4.7f, -3.27f}}};

// The part "wheels" of the toy "car" is the picture car-wheels, and the toy's animation "wheels".
struct Part {
  std::string name;
  std::vector<std::string> slots;
};

struct Toy {
  std::string name;
  std::string finalAnimation;
  std::array<Part, kTrays.size()> parts;
};

// Parts are asked for in the order written, as their lists are left unshuffled, while the
// controller shuffles the toys. If a toy listed only three parts, the fourth would have an empty
// name and still get a picture and a tray.
std::vector<Toy> Toys() {
  return {
      {"car",
       "drive",
       {{{"wheels", {"wheel-L", "wheel-R"}},
         {"body", {"body"}},
         {"cabin", {"cabin"}},
         {"beacon", {"beacon"}}}}},
      {"robot",
       "dance",
       {{{"legs", {"leg-L", "leg-R"}},
         {"body", {"body"}},
         {"arms", {"arm-L", "arm-R"}},
         {"head", {"head"}}}}},
      {"boat",
       "sail",
       {{{"hull", {"hull"}}, {"sails", {"sails"}}, {"flag", {"flag"}}, {"ring", {"ring"}}}}},
  };
}

SceneObject& AddWorkshop(SceneObject& root) {
  AddAnimatedProp(root, "game24/clock", {5.85f, 3.3f}, "cuckoo");
  AddProp<SqueezeObject>(root, "game24/oil-can", {-6.1f, -0.75f}, "squeak");
  AddPicture(root, "game24/stand", kToy, Order::kFurniture);
  AddToolbox(root, kToolbox);
  return AddSpectator(root, Friend::Bear, kBear, kBearScale).Object();
}

// As the last toy shrinks away, the bear hops up onto the stand in its place and dances there.
void TakeTheStandAtTheEnd(const Game24Controller& game, SceneObject& bear) {
  // Jump and growth share this time, which equals the default time a toy takes to shrink, so the
  // bear lands at a scale of 0.676 as the stand falls empty.
  constexpr float kHop = 0.5f;
  for (const GameStage& stage : game._gameStages) {
    stage.GetGameIteration().Leaving.Subscribe(bear, [&game, &bear] {
      // Each stage is subscribed to, because the shuffle decides which one is last. The test is
      // made when the event fires, while the index still points at the leaving stage.
      if (game.SkeletonGame() != &game._gameStages.back().GetGameIteration()) return;
      bear.Run(Tween::Jump(bear, kToy, 1.4f, 2, kHop));
      bear.Run(Tween::Scale(bear, kBearScale * 1.3f, kHop));
      Celebrate();
    });
  }
}

AudioController& AddSounds(SceneObject& root) {
  auto& audio = root.Add<AudioController>();
  audio._bubbleAppearSound = AudioClip("sounds/appear");
  audio._bubbleDisappearSound = AudioClip("sounds/pop");
  audio._tapSound = AudioClip("sounds/grab");
  audio._constructingToySound = AudioClip("game24/sounds/hammer");
  audio._objectRightSound = AudioClip("sounds/chime");
  audio._objectWrongSound = AudioClip("sounds/thud");
  audio._characterRightSound = AudioClip("sounds/correct");
  audio._characterWrongSound = AudioClip("sounds/wrong");
  audio._characterTapSound = AudioClip("sounds/giggle");
  audio._characterFunSound = AudioClip("sounds/cheer");
  audio._characterCloudAppear = AudioClip("sounds/twinkle");
  return audio;
}

CharacterAnimation& AddMaker(SceneObject& root, AudioController& audio) {
  Skeleton& skeleton = AddFriend(root, Friend::Korrelo, kMaker, 0.88f, Order::kFront, kMakerRig);
  SceneObject& object = skeleton.Object();
  auto& maker = object.Add<CharacterAnimation>();
  maker._animationView = object.Add<AnimationView>();
  maker._characterSkeleton = skeleton;
  maker._rightAnimationClip = {kMakerRig, "right"};
  maker._wrongAnimationClip = {kMakerRig, "wrong"};
  maker._actionAnimationClip = {kMakerRig, "action"};
  maker._tapAnimationClip = {kMakerRig, "tap"};
  maker._funAnimationClip = {kMakerRig, "fun"};
  maker._audioController = audio;

  object.Add<BoxCollider>(Vec2(3.2f, 4.6f), Vec2(0, 2.3f));
  object.Add<TapCharacter>()._characterAnimation = maker;
  return maker;
}

BubbleViewSpriteRenderer& AddBubble(SceneObject& root) {
  // It grows from the tip of its tail.
  SpriteRenderer& picture =
      AddPicture(root, "game24/bubble", kMaker + Vec2(1.2f, 3.55f), Order::kFront + 1, 0);
  auto& bubble = picture.Object().Add<BubbleViewSpriteRenderer>();
  bubble._bubble = picture;
  // A child of the bubble, so it grows and shrinks with it, and one order higher than the bubble.
  // Its sprite stays empty until the first request.
  SceneObject& wish = picture.Object().AddChild("Wish", {1, 1.95f});
  wish.SetScale(0.9f);
  bubble._innerBubbleItem = wish.Add<SpriteRenderer>(Sprite(), Order::kFront + 2);
  return bubble;
}

Skeleton& AddToy(SceneObject& root, const std::string& name) {
  auto& toy = root.AddChild(name, kToy).Add<Skeleton>("game24/" + name, Order::kPlace);
  // A cue's text is a sound name for "sound" and a bone name for "stars"; cues with other names
  // have no effect here.
  toy.cued.Subscribe(toy, [&toy](const Cue& cue) {
    if (cue.name == "sound") SFXController::PlaySFX(cue.text);
    // The friend who watches cheers each part that settles in.
    if (cue.name == "stars") Applaud(toy.BonePosition(cue.text));
  });
  return toy;
}

SceneObject& AddPart(Game24Controller& game, Skeleton& toy, const Part& part, const Sprite& sprite,
                     Vec2 tray) {
  SpriteRenderer& picture = AddPicture(game.Object(), sprite, tray, Order::kWaitingItem);
  picture.SetAlpha(0);
  SceneObject& object = picture.Object();
  // EnableTappableUIElements activates it when its stage starts; until then it shares its tray,
  // unseen, with parts of the other toys.
  object.SetActive(false);
  object.Add<BoxCollider>().touchMargin = kItemTouchMargin;

  auto& tap = object.Add<TapToy>();
  tap._game24Controller = game;
  tap._skeletonAnimation = toy;
  tap._tappableSprite = {picture};
  for (const std::string& slot : part.slots) tap._animationSlotsList.push_back({slot, slot});
  return object;
}

BaseSkeletonGame& AddStage(Game24Controller& game, const Toy& toy) {
  const std::string rig = "game24/" + toy.name;
  Skeleton& skeleton = AddToy(game.Object(), toy.name);
  auto& stage = game.Object().Add<BaseSkeletonGame>();
  stage._game24Controller = game;
  stage._iterationSkeleton = skeleton;
  stage.finalAnimationClip = {rig, toy.finalAnimation};

  auto& hollows = game.Object().AddChild(toy.name + "-hollows").Add<Hollows>();
  hollows.game = game;
  hollows.stage = stage;

  // Shuffled anew for each toy, so a part's place on the bench doesn't follow the order of asking.
  auto trays = kTrays;
  ListExtension::Shuffle(trays);
  std::vector<Ref<SceneObject>> pictures;
  for (const Part& part : toy.parts) {
    const Sprite sprite(rig + "-" + part.name);
    // The number of pictures so far serves as the index: 0 for the first part, 3 for the fourth.
    const Vec2 tray = trays[pictures.size()];
    // TapActions compares the tapped name with this sprite's name, so the picture and this entry
    // must use the same sprite.
    stage._iteration._iterations.push_back({sprite, {rig, part.name}});
    pictures.push_back(AddPart(game, skeleton, part, sprite, tray));
    hollows.Add(sprite, tray);
  }

  // FadeSkeletons goes through this list, so a toy left out would not be made invisible at the
  // start.
  game._skeletonAnimations.push_back(skeleton);
  game._gameStages.push_back({stage, pictures});
  return stage;
}

}  // namespace

// Korrelo builds a car, a robot and a boat, each of the four parts that lie on the bench.
void BuildScene(Scene& scene) {
  const DragGameKit kit = AddDragGameKit(scene, {.backdrop = "game24/workshop"});
  SceneObject& bear = AddWorkshop(kit.root);
  AudioController& audio = AddSounds(kit.root);
  CharacterAnimation& maker = AddMaker(kit.root, audio);
  BubbleViewSpriteRenderer& bubble = AddBubble(kit.root);
  auto& toyPlayer = kit.root.Add<AnimationView>();

  auto& game = kit.root.Add<Game24Controller>();
  game._finalPopUp = kit.popup;
  game._hintManager = kit.hints;
  game._characterAnimation = maker;
  game._isShuffle = true;

  for (const Toy& toy : Toys()) {
    BaseSkeletonGame& stage = AddStage(game, toy);
    // AddStage leaves these four references open, and the stage uses them without a null check.
    stage._bubbleViewSpriteRenderer = bubble;
    stage._animationView = toyPlayer;
    stage._characterAnimation = maker;
    stage._audioController = audio;
  }
  // Comes after the loop, because it subscribes to the stages that are in the list by now.
  TakeTheStandAtTheEnd(game, bear);
}

}  // namespace Korrelo::Lumeta::Game24
