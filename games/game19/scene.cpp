/*
 * Builds the kitchen and wires its components together. BuildScene makes the kit and the
 * controller first, then the room and both dishes with their hidden layers, and last the canvas
 * with the bubble and the tiles, because the tiles copy references that must be set before them.
 * During play this code acts through events: StepBegan and DishFinished move the chef and switch
 * the outline on the board, and a tile's Chosen brings applause or wonder. The sorting orders run
 * from the dish layers at 0 to 6 up to the bowl fronts at 32.
 */
#include <span>

#include "engine/ui/build.h"
#include "gameplay/kit/drag_game_kit.h"
#include "games/game19/game19.h"

namespace Korrelo::Lumeta::Game19 {
namespace {

using enum IngredientType;

struct Step {
  IngredientType type;
  const char* sprite;
};

// The place in the table is the step number that Game19Controller acts on. Sauce comes third to
// match kSauceStep, and the length must be kSteps; a new order here would change what is asked for
// but not what appears on the dish.
constexpr Step kPizzaRecipe[] = {{Flour, "game19/flour"},   {Roller, "game19/roller"},
                                 {Sauce, "game19/sauce"},   {Cheese, "game19/cheese"},
                                 {Tomato, "game19/tomato"}, {Salami, "game19/salami"}};
// The buns must stay first and last, since ChooseIngredient removes the spare one by its place.
// Cucumber has to be fourth, the step at which CookBurger shows a topping and not a layer.
constexpr Step kBurgerRecipe[] = {{Bun, "game19/bun"},         {Lettuce, "game19/lettuce"},
                                  {Meat, "game19/meat"},       {Cucumber, "game19/cucumber"},
                                  {Ketchup, "game19/ketchup"}, {Bun, "game19/bun"}};

// The middle of the board. The layers of a dish are drawn about this point.
constexpr Vec2 kBoard{0, 0.45f};
// Above the dish layers, which end at 6, and below the canvas at 30.
constexpr int kRollerOrder = 20;
constexpr int kFlourOrder = 21;
constexpr int kCanvasOrder = 30;
// In front of the tiles, which rise out of the counter into the bowls and sink back.
constexpr int kCounterFrontOrder = kCanvasOrder + 1;
constexpr int kBowlFrontOrder = kCanvasOrder + 2;

// Between the tiles, which are as wide as their pictures.
constexpr float kTileSpacing = 20;
// The counter's front edge, where the bowls stand.
constexpr float kCounterEdge = -3.75f;

Ingredients AddRecipe(SceneObject& root, const char* name, std::span<const Step> steps) {
  SceneObject& recipe = root.AddChild(name);
  Ingredients ingredients;
  for (const auto& [type, sprite] : steps) {
    auto& ingredient = recipe.AddChild("Ingredient").Add<IngredientController>();
    ingredient._ingredientType = type;
    ingredient._ingredientSprite = sprite;
    ingredients.emplace_back(ingredient);
  }
  return ingredients;
}

// Unseen until its step.
SpriteRenderer& AddLayer(SceneObject& dish, const Sprite& sprite, int order,
                         Vec2 position = kBoard) {
  SpriteRenderer& layer = AddPicture(dish, sprite, position, order);
  // Clear as well as inactive: the step switches the object on and then fades to 1, so a layer
  // left opaque would pop in at once.
  layer.SetAlpha(0);
  layer.Object().SetActive(false);
  return layer;
}

MultipleSpriteHolder& AddTopping(SceneObject& dish, const Sprite& piece, int order,
                                 std::initializer_list<Vec2> places) {
  SceneObject& object = dish.AddChild("Topping", kBoard);
  auto& topping = object.Add<MultipleSpriteHolder>();
  for (const Vec2& place : places) {
    topping._ingredientParts.emplace_back(AddLayer(object, piece, order, place));
  }
  return topping;
}

ParticlesController& AddFlourPuff(SceneObject& root) {
  SceneObject& object = root.AddChild("FlourPuff", kBoard + Vec2(0, 0.3f));
  auto& puff = object.Add<ParticlesController>();
  // Loops until TurnOnParticles ends it after a second. The clouds live 0.9 s at the longest, well
  // within the five seconds the emitters then stay active.
  const ParticleSettings clouds{.sprites = {"particles/puff"},
                                .colors = {kWhite, Color::Hex(0xFFF6E5)},
                                .burst = 7,
                                .rate = 18,
                                .duration = 0.4f,
                                .loop = true,
                                .area = {1.6f, 0.8f},
                                .speed = {1, 3.2f},
                                .lifetime = {0.6f, 0.9f},
                                .gravity = {0, 1.2f},
                                .drag = 2,
                                .rotation = {0, 360},
                                .spin = {-60, 60},
                                .size = {1, 1.7f},
                                .endScale = 1.25f,
                                .fadeOut = 0.5f};
  // A copy, so what is not set below, such as colours, lifetimes and looping, follows the clouds.
  // Gravity pulls the specks down, while it lifts the clouds.
  ParticleSettings specks = clouds;
  specks.direction = {30, 150};
  specks.speed = {4, 8};
  specks.gravity = {0, -7};
  specks.size = {0.12f, 0.26f};
  for (const ParticleSettings& settings : {clouds, specks}) {
    puff._particleSystems.emplace_back(
        object.AddChild("Flour").Add<ParticleEmitter>(settings, kFlourOrder));
  }
  // Has to follow the loop, as it reaches just the emitters already in the list.
  puff.ChangeActiveStatus(false);
  return puff;
}

// Returns the outline of the whole pizza.
SceneObject& AddPizza(SceneObject& root, Game19Controller& game) {
  SceneObject& pizza = root.AddChild("Pizza");
  game._readyPizzaParent = pizza;
  game._pizzaIngredients = AddRecipe(root, "PizzaRecipe", kPizzaRecipe);
  game._particlesController = AddFlourPuff(root);

  game._centeredPizzaShadow = AddLayer(pizza, "game19/dough-shadow-0", 0, kBoard + Vec2(0, 0.2f));
  game._centeredImage = AddLayer(pizza, "game19/dough-0", 1);
  // Stage 0 is the picture the dough starts with. These four are shown one by one by ChangeSprite,
  // which uses the same counter for both lists.
  for (const std::string stage : {"1", "2", "3", "4"}) {
    game._pizzaDoughSpitesToChange.emplace_back("game19/dough-" + stage);
    game._pizzaShadowSpritesToChange.emplace_back("game19/dough-shadow-" + stage);
  }
  game._rollerPin = AddLayer(root, "game19/rolling-pin", kRollerOrder);
  // The pin starts at 0.45 and swings between 1.5 and -0.3, so the first stroke covers 1.05 and
  // the other three 1.8.
  game._rollerUpPosition = kBoard.y + 1.05f;
  game._rollerDownPosition = kBoard.y - 0.75f;

  game._cookedPizza = "game19/pizza-base";
  game._pizzaSauce = AddLayer(pizza, "game19/pizza-sauce", 2);
  game._cheeseController = AddTopping(pizza, "game19/pizza-cheese", 3,
                                      {{-0.65f, 0.62f},
                                       {0.65f, 0.64f},
                                       {-1.35f, 0.1f},
                                       {0, 0.1f},
                                       {1.35f, 0.12f},
                                       {-0.68f, -0.44f},
                                       {0.66f, -0.42f}});
  game._tomatoController =
      AddTopping(pizza, "game19/pizza-tomato", 4,
                 {{-0.6f, 0.74f}, {1.5f, 0.34f}, {-1.5f, -0.16f}, {0.6f, -0.56f}});
  game._salamiController =
      AddTopping(pizza, "game19/pizza-salami", 5,
                 {{0.55f, 0.76f}, {-1.4f, 0.46f}, {0, 0.1f}, {1.45f, -0.26f}, {-0.55f, -0.56f}});
  return AddOutline(pizza, "game19/pizza-goal", kBoard);
}

// Returns the outline of the whole burger.
SceneObject& AddBurger(SceneObject& root, Game19Controller& game) {
  SceneObject& burger = root.AddChild("Burger");
  game._readyBurgerParent = burger;
  game._burgerIngredients = AddRecipe(root, "BurgerRecipe", kBurgerRecipe);

  game._burgerShadow = AddLayer(burger, "game19/burger-plate", 0);
  // In the order of steps 1, 2, 3, 5 and 6, as ChangeBurgerSpriteWithFade takes from the front.
  // Sorting order 4 is left for the cucumber, which lies between meat and ketchup.
  game._burgerSprites = {
      AddLayer(burger, "game19/burger-bottom", 1), AddLayer(burger, "game19/burger-lettuce", 2),
      AddLayer(burger, "game19/burger-meat", 3), AddLayer(burger, "game19/burger-ketchup", 5),
      AddLayer(burger, "game19/burger-top", 6)};
  game._cucumberController =
      AddTopping(burger, "game19/burger-cucumber", 4,
                 {{0, 0.74f}, {-1.18f, 0.5f}, {1.18f, 0.5f}, {-0.5f, 0.22f}, {0.55f, 0.22f}});
  return AddOutline(burger, "game19/burger-goal", kBoard);
}

BubbleViewImage& AddBubble(Canvas& canvas) {
  // It grows out of the tip of its tail, which points down at the chef.
  Placement place = Place::Centered({-520, 140});
  place.pivot = {0.03f, 0.02f};
  Image& bubble = AddImage(canvas, "Bubble", "game19/bubble", place);
  Image& wish = AddImage(bubble, "Wish", "game19/flour", Place::Centered({7, 24}));
  for (Image* image : {&bubble, &wish}) {
    // Neither may catch touches, and both start at scale 0, so nothing is seen before the first
    // step.
    image->raycastTarget = false;
    image->Object().SetScale(0);
  }

  auto& view = canvas.Object().Add<BubbleViewImage>();
  view._bubble = bubble;
  view._innerBubbleItem = wish;
  view._bubbleAppear = AudioClip("game19/sounds/bubble");
  // Small enough to keep off the dish.
  view._bubbleObjectFinalScale = Vec2(0.85f);
  return view;
}

CustomAudioController& AddSounds(SceneObject& root) {
  auto& sounds = root.Add<CustomAudioController>();
  sounds._clickSound = AudioClip("sounds/click");
  sounds._wrongSound = AudioClip("sounds/wrong");
  sounds._rightSound = AudioClip("sounds/correct");
  sounds._whoopSound = AudioClip("game19/sounds/whoop");
  sounds._liquidSound = AudioClip("game19/sounds/liquid");
  sounds._powderSound = AudioClip("game19/sounds/powder");
  sounds._cheese = AudioClip("game19/sounds/cheese");
  sounds._shelf = AudioClip("game19/sounds/tray");
  return sounds;
}

void AddTile(RowLayout& row, ShelfController& shelf) {
  Image& image = AddImage(row, "Tile", "game19/flour");
  image.touchMargin = 45;
  SceneObject& object = image.Object();
  auto& tile = object.Add<IngredientChooser>();
  tile._ingredientImage = image;
  tile._selfRectTransform = image.GetRect();
  tile._collider2D = object.Add<BoxCollider>(image.NativeSize());
  tile._horizontalLayout = row;
  // Copied from the shelf, so AddShelf must set these before it adds the tiles.
  tile._shelfController = shelf;
  tile._game19Controller = shelf._game19Controller;
  tile._customAudioController = shelf._customAudioController;
  tile._hintManager = shelf._hintManager;
  // Stays off until the shelf has arrived and ShowIngredient's callback switches the colliders on.
  tile.ChangeColliderStatus(false);
  // Raised on release, 0.25 s before the flight begins, so the applause appears where the tile
  // stands in the row.
  tile.Chosen.Subscribe(tile, [&object](bool isRight) {
    if (!isRight) return Wonder();
    Applaud(object.Position());
  });
  shelf._ingredientsOnShelf.emplace_back(tile);
}

ShelfController& AddShelf(Canvas& canvas, Game19Controller& game) {
  // The row is 1080 wide and hangs from the middle of the screen's lower edge, which is what the
  // tiles reckon with when they fly. Out of the screen it hides behind the counter's front.
  RowLayout& row = AddRow(canvas, "Shelf", {.spacing = kTileSpacing, .align = Anchor::kTop},
                          {Anchor::kBottom, Anchor::kBottom, Anchor::kTop, {0, 0}, {1080, 260}});

  // In the screen each thing stands in a bowl on the counter, well clear of the wrists.
  auto& panel = row.Object().Add<CustomShelfDown>();
  panel.shelf = row.GetRect();
  panel.inScreenPos = 415;

  auto& shelf = row.Object().Add<ShelfController>();
  shelf._game19Controller = game;
  shelf._customShelfDown = panel;
  shelf._hintManager = game._hintManager;
  shelf._customAudioController = AddSounds(game.Object());
  // Three, because SetIngredientsInShelf fills three tiles and at() would throw on a shorter list.
  // AddBowls sets out three bowls to match.
  for (int i = 0; i < 3; ++i) AddTile(row, shelf);
  return shelf;
}

// A bowl under each tile, and the counter's front, which the tiles rise from behind. Every
// picture on offer is as wide as the flour's.
void AddBowls(SceneObject& root) {
  // The spacing is in canvas pixels and has to be converted to world units before it is added to
  // the sprite's width. The sum is the distance between tile centres, so each bowl stays under its
  // tile.
  const float step = Sprite(kPizzaRecipe[0].sprite).Size().x + kTileSpacing / kPixelsPerUnit;
  for (const float x : {-step, 0.0f, step}) {
    AddPicture(root, "game19/bowl-back", {x, kCounterEdge}, Order::kPlace);
    AddPicture(root, "game19/bowl-front", {x, kCounterEdge}, kBowlFrontOrder);
  }
  AddPicture(root, "game19/counter-front", {0, kCounterEdge}, kCounterFrontOrder)
      .SetMotion(Motion::None);
}

void AddKitchen(SceneObject& root, Game19Controller& game) {
  // Korrelo stands on a stool at the end of the counter.
  constexpr Vec2 kStool{-5.5f, -5.05f};
  AddPicture(root, "game19/stool", kStool, Order::kFriend - 1);
  Skeleton& chef = AddSpectator(root, Friend::Korrelo, kStool + Vec2(0, 2.05f), 0.8f,
                                Order::kFriend, "game19/chef");
  // Plays the animation, then goes back to idle. The handlers below hold copies of this function,
  // because it is gone when AddKitchen returns; the chef it refers to stays in the scene.
  const auto act = [&chef](const char* animation) {
    chef.Play(animation);
    chef.Queue("idle", /*loop=*/true);
  };
  game.StepBegan.Subscribe(chef, [act] { act("cloud"); });
  game.DishFinished.Subscribe(chef, [act] { act("yum"); });

  AddPicture(root, "game19/board", kBoard, Order::kShelf, 0.85f);
  AddAnimatedProp(root, "game19/pot", {5.3f, 1.1f}, "boil", Order::kPlace, 0.8f);
  AddAnimatedProp(root, "game19/timer", {5.7f, -3.2f}, "ring", Order::kPlace);
  AddBowls(root);
}

// The board shows the dish that is being made, until it is done.
void ShowTheGoal(Game19Controller& game, SceneObject& pizza, SceneObject& burger) {
  const auto show = [&pizza, &burger](bool showsPizza, bool showsBurger) {
    pizza.SetActive(showsPizza);
    burger.SetActive(showsBurger);
  };
  show(false, false);
  // Raised at every step, so this also brings in the second outline, as _generalIteration has
  // changed by then. A burger's late count to 7 raises nothing, so the outline stays hidden after
  // the dish is done.
  game.StepBegan.Subscribe(game, [&game, show] {
    const bool isPizza = game.CurrentDish() == CookingType::Pizza;
    show(isPizza, !isPizza);
  });
  game.DishFinished.Subscribe(game, [show] { show(false, false); });
}

}  // namespace

// Korrelo the chef asks for one thing after another, and the dish grows on the board.
void BuildScene(Scene& scene) {
  const DragGameKit kit = AddDragGameKit(scene, {.backdrop = "game19/kitchen"});
  auto& game = kit.root.Add<Game19Controller>();
  game._hintManager = kit.hints;
  game._finalPopUp = kit.popup;
  game._cookingTypes = {CookingType::Pizza, CookingType::Burger};

  AddKitchen(kit.root, game);
  // C++ leaves open which dish is built first. Either order works, since each fills fields of its
  // own in the controller.
  ShowTheGoal(game, AddPizza(kit.root, game), AddBurger(kit.root, game));

  Canvas& canvas = AddCanvas(scene, "Orders", {.order = kCanvasOrder, .mode = CanvasMode::Camera});
  game._bubbleViewImage = AddBubble(canvas);
  game._shelfController = AddShelf(canvas, game);
  // A copy of the list, taken once the tiles exist. The shelf later shuffles its own list; this
  // one keeps its order but refers to the same tiles.
  game._ingredientChoosers = game._shelfController->_ingredientsOnShelf;
}

}  // namespace Korrelo::Lumeta::Game19
