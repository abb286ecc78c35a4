/*
 * Builds a small playable scene and holds the behaviour of its one toy. A press, a drag and a
 * release reach the apple through its collider and the camera's raycaster, and the release picks
 * between the meal and the way home. Each press or release first stops what the last one started,
 * so only one of these sequences moves the apple at a time. The eater must be added before the
 * apple, which keeps a reference to it.
 */
#include "devtools/garden/garden.h"

#include "app/input/touch_setup.h"
#include "app/palette/palette.h"
#include "app/sound/background_music.h"
#include "engine/audio/sound_manager.h"
#include "engine/input/handlers.h"
#include "engine/input/raycaster.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "gameplay/characters/friends.h"
#include "platform/base/log.h"

namespace Korrelo::Lumeta::Garden {
namespace {

constexpr Vec2 kAppleHome{3, -3};
constexpr float kHeldScale = 1.15f;

// Follows the finger. Let go at the eater it is eaten and grows again; anywhere else it goes home.
class Apple : public Component,
              public PointerDownHandler,
              public DragHandler,
              public PointerUpHandler {
 public:
  explicit Apple(Skeleton& eater) : _eater(eater) {}

  void OnPointerDown(const PointerEvent& event) override {
    // A flight home or a meal may still be running, and would go on moving the apple against the
    // finger.
    StopAllWork();
    // Keeps the apple from jumping to the finger. Pressed at (3.2, -2.9) while it lies at (3, -3),
    // it holds the offset (-0.2, -0.1) for the whole drag.
    _grip = Object().Position() - event.worldPosition;
    SoundManager::PlaySound(AudioClip("sounds/grab"));
    Run(Tween::Scale(Object(), kHeldScale, 0.15f));
  }

  void OnDrag(const PointerEvent& event) override {
    Object().SetPosition(event.worldPosition + _grip);
  }

  void OnPointerUp(const PointerEvent& event) override {
    StopAllWork();
    // The apple's own position decides, not the finger's. A cancelled touch sends it home even
    // from the eater.
    if (!event.cancelled && _eater->Bounds().Contains(Object().Position())) {
      Run(BeEaten());
    } else {
      Run(Tween::Scale(Object(), 1, 0.15f));
      Run(Tween::Move(Object(), kAppleHome, 0.4f));
    }
  }

 private:
  Routine BeEaten() {
    Log::Info("[Garden] Korrelo eats the apple");
    SoundManager::PlaySound(AudioClip("sounds/munch"));
    _eater->Play("eat");
    _eater->Queue("idle", /*loop=*/true);
    // Runs beside the shrinking and takes 0.25 seconds against its 0.3, so it is over before the
    // apple is put back home.
    Run(Tween::Move(Object(), _eater->BonePosition("mouth"), 0.25f));
    co_await Tween::Scale(Object(), 0, 0.3f);
    // The scale is 0 here, so the jump is not seen. The apple then stays hidden for 0.7 seconds
    // before it grows.
    Object().SetPosition(kAppleHome);
    co_await Tween::Scale(Object(), 1, 0.5f).Delayed(0.7f).Eased(Ease::OutBack);
  }

  Ref<Skeleton> _eater;
  Vec2 _grip;
};

void AddGreetings(Scene& scene) {
  constexpr std::pair<const char*, const char*> kGreetings[] = {{"Arabic", "أهلاً بك في الحديقة"},
                                                                {"Thai", "ยินดีต้อนรับสู่สวน"},
                                                                {"Hindi", "बगीचे में स्वागत है"},
                                                                {"Japanese", "お庭へようこそ"}};
  constexpr Vec2 kLineSize{600, 100};

  Image& sign = AddPanel(AddCanvas(scene, "Greetings"), "Sign", Palette::kCream,
                         Place::Centered({300, 190}, {660, 460}))
                    .Rounded(48);
  sign.raycastTarget = false;
  // Centres four lines on the sign, at 150, 50, -50 and -150. The factor is half of the three
  // steps between them, so it must change with the number of greetings.
  float y = 1.5f * kLineSize.y;
  for (const auto& [language, greeting] : kGreetings) {
    AddText(sign, language, greeting, Place::Centered({0, y}, kLineSize),
            {.size = 60, .color = Palette::kInk});
    y -= kLineSize.y;
  }
}

}  // namespace

void BuildScene(Scene& scene) {
  SceneObject& camera = scene.AddObject("Camera");
  camera.Add<Camera>();
  camera.Add<ColliderRaycaster>();
  AddRecentTouchEventSystem(scene, {.onlyOnTargets = true});

  scene.AddObject("garden").Add<SpriteRenderer>("garden/garden", /*order=*/-1);
  Skeleton& korrelo = AddFriend(scene, Friend::Korrelo, {-3.5f, -3.2f}, 1.2f);

  // An object of its own, so it stays on the ground while the apple is dragged away.
  scene.AddObject("shadow", kAppleHome - Vec2(0, 0.92f)).Add<SpriteRenderer>("props/shadow");
  SceneObject& apple = scene.AddObject("apple", kAppleHome);
  apple.Add<SpriteRenderer>("garden/apple", /*order=*/1);
  apple.Add<CircleCollider>().touchMargin = 0.3f;
  apple.Add<Apple>(korrelo);

  AddGreetings(scene);
  BackgroundMusic::PlayMainMenuBackgroundMusic("sounds/menu-melody");
}

}  // namespace Korrelo::Lumeta::Garden
