#include "gameplay/kit/scenery.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "gameplay/characters/friends.h"
#include "platform/base/assets.h"

namespace Korrelo::Lumeta {
namespace {

class TapAnimationBehaviour final : public ClickBehaviour {
 public:
  void Play(SceneObject& target) override {
    auto& skeleton = target.Require<Skeleton>();
    skeleton.Play("tap");
    skeleton.Queue("idle", /*loop=*/true);
    // By the clock, since another animation may cut this one short.
    Run(Tween::After(skeleton.Duration("tap"), [this] { Completed.Raise(); }));
  }
};

class GroundShadow final : public Component {
 public:
  explicit GroundShadow(std::function<bool()> isAtRest) : _isAtRest(std::move(isAtRest)) {}

 private:
  void OnLateUpdate() override {
    constexpr float kFadesPerSecond = 6;
    const auto& item = Object().Parent()->Require<SpriteRenderer>();
    auto& shadow = Object().Require<SpriteRenderer>();

    // An item may get its sprite later than its shadow.
    const Rect box = item.GetSprite().Bounds();
    Object().SetLocalPosition({box.Center().x, box.min.y + 0.08f});
    Object().SetScale({box.Width() * 0.8f / shadow.GetSprite().Size().x, 1});

    const float step = (_isAtRest() ? 1 : -1) * kFadesPerSecond * Time::Delta();
    shadow.SetAlpha(std::clamp(shadow.Alpha() + step, 0.0f, std::max(item.Alpha(), 0.0f)));
  }

  std::function<bool()> _isAtRest;
};

}  // namespace

SpriteRenderer& AddPicture(SceneObject& parent, const Sprite& sprite, Vec2 position, int order,
                           float scale) {
  SceneObject& object = parent.AddChild(sprite.Name(), position);
  object.SetScale(scale);
  return object.Add<SpriteRenderer>(sprite, order);
}

SceneObject& AddOutline(SceneObject& parent, const Sprite& sprite, Vec2 position, float scale) {
  SceneObject& outline =
      AddPicture(parent, sprite.WithLook(Look::Outline), position, Order::kPlace, scale).Object();
  outline.SetName(sprite.Name() + "-outline");
  return outline;
}

SceneObject& AddSilhouette(SceneObject& parent, const Sprite& sprite, Vec2 position) {
  SpriteRenderer& shape =
      AddPicture(parent, sprite.WithLook(Look::Silhouette), position, Order::kPlace);
  shape.SetColor(Color::Hex(0x3D2C3E).WithAlpha(0.22f));
  shape.Object().SetName(sprite.Name() + "-silhouette");
  return shape.Object();
}

std::unique_ptr<ClickBehaviour> AnimatedProp::CreateBehaviour() {
  return std::make_unique<TapAnimationBehaviour>();
}

AnimatedProp& AddAnimatedProp(SceneObject& parent, std::string_view rig, Vec2 position,
                              std::string sound, int order, float scale) {
  SceneObject& object = parent.AddChild(std::string(Assets::NameOf(rig)), position);
  object.SetScale(scale);
  StartIdling(object.Add<Skeleton>(rig, order));
  object.Add<BoxCollider>();
  auto& prop = object.Add<AnimatedProp>();
  prop.sfxOnClickName = std::move(sound);
  return prop;
}

void AddGroundShadow(SceneObject& item, int order, std::function<bool()> isAtRest) {
  SpriteRenderer& shadow = AddPicture(item, "props/shadow", {0, 0}, order);
  shadow.SetAlpha(0);
  shadow.Object().Add<GroundShadow>(std::move(isAtRest));
}

}  // namespace Korrelo::Lumeta
