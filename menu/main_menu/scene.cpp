/*
 * Builds the main menu's camera, controller, landscape, characters, icons, buttons and quit
 * pop-up. BuildMainMenuScene sizes the camera first, because the height of its view decides how
 * far down the games may scroll and how fast a drag moves them. It then passes the controller and
 * a GradualBuilder to the helpers: some fill in the controller's buttons, others queue work with
 * the position it belongs to. The layout of the icons and the home button's place are shared with
 * LowestGamesView, which keeps the two apart.
 */
#include "menu/main_menu/scene.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/palette/palette.h"
#include "app/quit_popup/quit_game_popup.h"
#include "app/safe_area/safe_area.h"
#include "app/safe_area/safe_area_service.h"
#include "app/sound/volume_controller.h"
#include "engine/device/screen.h"
#include "engine/input/event_system.h"
#include "engine/input/raycaster.h"
#include "engine/localization/localized_text.h"
#include "engine/physics/collider.h"
#include "engine/ui/build.h"
#include "gameplay/characters/friends.h"
#include "menu/main_menu/gradual_builder.h"
#include "menu/main_menu/landscape.h"
#include "menu/main_menu/main_menu_controller.h"
#include "menu/main_menu/menu_games_script.h"
#include "menu/main_menu/small_components.h"
#include "menu/main_menu/start_screen_props.h"
#include "menu/main_menu/tappable_characters.h"
#include "parents/shelf_badge/shelf_canvas_controller.h"

namespace Korrelo::Lumeta {
namespace {

enum Order { kBackdrop, kProp, kScenery, kFriend, kIcon };

constexpr float kHalfView = Camera::kDefaultSize;
// The camera's height is that of the middle of its view, so from here a view of the default size
// ends exactly at the landscape's top.
constexpr float kStartScreenHeight = Landscape::kHeight - kHalfView;

constexpr int kGames = 30;
constexpr float kIconScale = 0.9f;
// In the icon's own units, before its scale: 2 * 0.9 makes 1.8 units of the world.
constexpr float kIconTouchRadius = 2;
// How far an icon's round picture reaches from its middle.
constexpr float kIconReach = kIconTouchRadius * kIconScale;

// The home button's middle, from the top left corner of the safe area, in units of the canvas.
constexpr Vec2 kHomeButtonPlace{104, -106};
// LowestGamesView converts canvas units with this: a view 10 units high gives 10 / 1080, about
// 0.0093 of a unit for each.
constexpr float kCanvasHeight = 1080;

struct Walker {
  Friend who;
  Vec2 position;
  std::string_view sound;
};

// They stand left and right in turn, each beside a row of two icons, which reaches only 225 to
// either side and leaves room: the rabbit at 1840 is next to the row at 1750. A change to the
// bends in IconPlace has to move them too.
constexpr Walker kWalkers[] = {
    {Friend::Rabbit, Landscape::At(-545, 1840), "sounds/boing"},
    {Friend::Bear, Landscape::At(565, 2620), "sounds/giggle"},
    {Friend::Cat, Landscape::At(-545, 3240), "sounds/meow"},
    {Friend::Squirrel, Landscape::At(565, 4720), "sounds/squeak"},
};

// The path passes three icons from the left, then two from the right, and so on downwards.
Vec2 IconPlace(int number) {
  // Numbers count from 1; 0 would index before the array. Icon 4 is in bend 0 at index 3, so at
  // (225, 1750); icon 6 starts bend 1 at (-450, 2100); icon 30 ends bend 5 at (-225, 5250).
  constexpr Vec2 kBend[] = {{-450, 0}, {0, 0}, {450, 0}, {225, 350}, {-225, 350}};
  constexpr int kIconsInBend = std::size(kBend);
  const int bend = (number - 1) / kIconsInBend;
  const Vec2 within = kBend[(number - 1) % kIconsInBend];
  return Landscape::At(within.x, 1400 + 700 * static_cast<float>(bend) + within.y);
}

// The lowest camera height of the games view. It shows the sea below the last icons, unless the
// home button in its corner, on a screen so narrow that the icons come near its edges, would then
// lie over one of them: it stops where the button clears them all.
float LowestGamesView(float viewHeight) {
  constexpr float kClearance = 10;  // Of the canvas.
  const Vec2 screen = Screen::Size();
  // The safe area is in screen pixels and the button in canvas units, so each needs its own factor
  // to become units of the world.
  const float perPixel = viewHeight / screen.y;
  const float perCanvasUnit = viewHeight / kCanvasHeight;
  const Rect safe = SafeAreaServiceSingleton::Service().SafeArea();
  const Vec2 half = Sprite("ui/home").Size() * kPixelsPerUnit / 2.0f;
  // The button's right side from the view's left edge, and its bottom from the view's top.
  const float across =
      safe.min.x * perPixel + (kHomeButtonPlace.x + half.x + kClearance) * perCanvasUnit;
  const float down = (screen.y - safe.max.y) * perPixel +
                     (-kHomeButtonPlace.y + half.y + kClearance) * perCanvasUnit;
  // The view is centred on x = 0: 10 units high on a screen of 2340 by 1080, its left edge is at
  // about -10.8.
  const float left = -viewHeight * screen.x / screen.y / 2;

  float lowest = kHalfView;
  // Raising the view past one icon may bring the button onto another above it.
  for (bool isRaised = true; isRaised;) {
    isRaised = false;
    for (int number = 1; number <= kGames; ++number) {
      const Vec2 icon = IconPlace(number);
      // How far the icon's middle lies sideways from the strip under the button; 0 when it is
      // within the strip.
      const float aside = icon.x - std::clamp(icon.x, left, left + across);
      if (std::abs(aside) >= kIconReach) continue;
      // Half the height of the round icon where it comes nearest the strip: with a reach of 1.8
      // and 1.08 aside, 1.44. Using the full reach would stop the camera too early for icons that
      // only graze the strip.
      const float rise = std::sqrt(kIconReach * kIconReach - aside * aside);
      const float top = lowest + viewHeight / 2;
      // The camera height at which the button's lower edge just touches the top of that part of
      // the icon.
      const float clear = icon.y + rise + down - viewHeight / 2;
      // The first two tests ask whether icon and button overlap in height. The last makes each
      // raise a real one, so that rounding can't keep the outer loop going with the same height.
      if (icon.y - rise < top && icon.y + rise > top - down && clear > lowest) {
        lowest = clear;
        isRaised = true;
      }
    }
  }
  return lowest;
}

// Two digits at least: 7 gives "game07", 30 gives "game30".
std::string FolderOf(int number) { return fmt::format("game{:02}", number); }

// The picture and the sound come with the game.
void FurnishIcon(SceneObject& icon, int number, MainMenuController& menu) {
  auto& animation = icon.Add<GameIconSkeletonAnimation>();
  animation._skeleton = icon.Add<Skeleton>(FolderOf(number) + "/icon", kIcon);
  auto& script = icon.Add<MenuGamesScript>();
  script.audioClipToPlay = AudioClip(FolderOf(number) + "/sounds/icon");
  script._numberOfGame = number;
  script._skeletonAnimation = animation;
  script._mainMenuController = menu;
}

void AddIcons(Scene& scene, GradualBuilder& later, MainMenuController& menu) {
  SceneObject& icons = scene.AddObject("Games");
  for (int number = 1; number <= kGames; ++number) {
    SceneObject& icon = icons.AddChild(fmt::format("Icon_{}", number), IconPlace(number));
    icon.SetScale(kIconScale);
    // The collider is there from the start, but the script that answers a tap comes only with
    // FurnishIcon.
    icon.Add<CircleCollider>(kIconTouchRadius);
    // The work runs after this loop has ended, so it holds its own number and Refs instead of
    // references to locals.
    later.Add(icon.Position(),
              [icon = Ref(icon), number, menu = Ref(menu)] { FurnishIcon(*icon, number, *menu); },
              {{.rig = FolderOf(number) + "/icon"}});
  }
}

SceneObject& AddTappableFriend(Scene& scene, const Walker& walker, float scale) {
  SceneObject& object = AddFriend(scene, walker.who, walker.position, scale, kFriend).Object();
  // The box is centred 2.3 above the object's origin and is 4.8 high, so it reaches from -0.1 to
  // 4.7: the origin is at the feet.
  object.Add<BoxCollider>(Vec2(3.6f, 4.8f), Vec2(0, 2.3f));
  auto& script = object.Add<CharacterScript>();
  script.OnTapAnimationName = "tap";
  script.TapSound = AudioClip(walker.sound);
  return object;
}

void AddScenery(Scene& scene, GradualBuilder& later) {
  scene.AddObject("Landscape").Add<Landscape>();
  scene.AddObject("Life", Landscape::At(0, 0))
      .Add<Skeleton>("main_menu/life", kScenery)
      .Loop("idle");
  SceneObject& title = scene.AddObject("Title", Landscape::At(0, 230));
  title.SetScale(0.78f);
  title.Add<Skeleton>("main_menu/title", kFriend).Loop("idle");
  for (const Walker& walker : kWalkers) {
    // The walker is copied, but the scene is held by reference and has to outlive the queued work.
    later.Add(walker.position, [&scene, walker] { AddTappableFriend(scene, walker, 0.52f); },
              {{.rig = std::string(kFriendsRig), .skin = std::string(SkinOf(walker.who))}});
  }
}

UiRect& AddSafeArea(UiParent parent) {
  UiRect& area = AddRect(parent, "SafeArea");
  area.Object().Add<SafeArea>();
  return area;
}

void AddButtons(Scene& scene, MainMenuController& menu) {
  Canvas& canvas = AddCanvas(scene, "MenuCanvas");
  UiRect& start = AddRect(canvas, "StartScreen");
  // What hangs from this rectangle scrolls away with the start screen; the return button below
  // hangs from the canvas itself and stays in its corner.
  start.Object().Add<PinnedToHeight>(kStartScreenHeight);
  menu._goToGamesButton =
      AddButton(start, "PlayButton", "main_menu/play", Place::Centered({250, -170}));
  menu._goToGamesImage = menu._goToGamesButton->GetImage();

  UiRect& corners = AddSafeArea(start);
  menu._shelfButton = AddButton(corners, "ShelfButton", "main_menu/shelf",
                                Place::At(Anchor::kTopLeft, {104, -96}, {120, 0}));
  menu._shelfButton->Object().Add<EnableDisableMoreApps>().moreApps = menu._shelfButton;
  AddShelfBadge(start.Object());
  menu._forParentsButton = AddButton(corners, "ForParentsButton", "main_menu/parents",
                                     Place::At(Anchor::kTopRight, {-104, -96}, {120, 0}));
  AddLocalizedText(*menu._forParentsButton, "ForParentsLabel", "menu-for-parents",
                   Place::At(Anchor::kBottom, {0, -42}, {172, 76}),
                   {.size = 30,
                    .minSize = 20,
                    .color = Palette::kInk,
                    .bold = true,
                    .align = TextAlignment::Top})
      .fontTerm = "font";

  // LowestGamesView measures this same sprite at this same place, so a change to either has to be
  // made in both.
  menu._returnToStartScreenButton = AddButton(AddSafeArea(canvas), "ReturnButton", "ui/home",
                                              Place::At(Anchor::kTopLeft, kHomeButtonPlace));
}

}  // namespace

void BuildMainMenuScene(Scene& scene) {
  SceneObject& eye = scene.AddObject("Camera", {0, kStartScreenHeight});
  auto& camera = eye.Add<Camera>(kHalfView, Palette::kMist);
  eye.Add<ColliderRaycaster>();
  // The size is half the view's height: 5 gives 10, and a tablet's 5.4 gives 10.8. The camera is
  // added first because the component resizes the main camera when it is created.
  const float viewHeight = 2 * eye.Add<MainMenuCameraSetings>().SizeForScreen();
  AddStandardEventSystem(scene);

  SceneObject& root = scene.AddObject("Menu");
  root.Add<VolumeController>();
  auto& menu = root.Add<MainMenuController>();
  menu._camera = camera;
  menu.mainCameraYOffset = kStartScreenHeight;
  // One whole default view below the start screen.
  menu.maxGamesCameraYOffset = kStartScreenHeight - 2 * kHalfView;
  // Clearing the home button can raise the lowest view, so it is capped to keep the minimum from
  // passing the maximum.
  menu.minGamesCameraYOffset = std::min(LowestGamesView(viewHeight), menu.maxGamesCameraYOffset);
  menu.dragSpeed = menu.DragSpeedToFollow(viewHeight);
  menu.clickSFX = AudioClip("sounds/click");
  menu.KorreloSkeleton =
      AddTappableFriend(scene, {Friend::Korrelo, Landscape::At(-290, 950), "sounds/giggle"}, 1.08f);

  // Has to exist before AddScenery and AddIcons, which queue their work on it.
  auto& later = root.Add<GradualBuilder>();
  AddScenery(scene, later);
  AddStartScreenProps(scene, kProp);
  AddIcons(scene, later, menu);
  AddButtons(scene, menu);
  AddQuitGamePopup(scene);
}

}  // namespace Korrelo::Lumeta
