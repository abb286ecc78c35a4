/*
 * Makes the pictures and props that a game's world consists of. AddPicture is the base on which
 * outlines, silhouettes and shadows are built. Three private classes supply the behaviour over
 * time: one plays a prop's tap animation, one keeps a shadow under its item, and one moves a stand
 * as the camera's view changes. The last two recompute their placement in each late update, so a
 * position set on those objects from elsewhere does not last.
 */
#include "gameplay/kit/scenery.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "gameplay/characters/friends.h"
#include "platform/base/assets.h"

namespace Korrelo::Lumeta {
namespace {

// Plays the tap once and raises Completed when its duration has passed. The target must carry a
// Skeleton, which AddAnimatedProp gives it.
class TapAnimationBehaviour final : public ClickBehaviour {
 public:
  void Play(SceneObject& target) override {
    auto& skeleton = target.Require<Skeleton>();
    skeleton.Play("tap");
    // Queued rather than played, so that the idle loop resumes after the tap instead of replacing
    // it.
    skeleton.Queue("idle", /*loop=*/true);
    // By the clock, since another animation may cut this one short.
    Run(Tween::After(skeleton.Duration("tap"), [this] { Completed.Raise(); }));
  }
};

// Sits on a child of the item, which must itself carry the SpriteRenderer. The child moves and
// scales with the item, so only the local placement is worked out here.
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
    // The sprite's bounds are relative to the item. With a lower edge at -1 the shadow's middle
    // comes to -0.92.
    Object().SetLocalPosition({box.Center().x, box.min.y + 0.08f});
    // Makes the shadow 0.8 of the item's width whatever the size of its own picture: an item 2
    // wide and a shadow picture 4 wide give a scale of 0.4. The height is left alone.
    Object().SetScale({box.Width() * 0.8f / shadow.GetSprite().Size().x, 1});

    // A full fade takes a sixth of a second; at 60 frames a second the step is 0.1.
    const float step = (_isAtRest() ? 1 : -1) * kFadesPerSecond * Time::Delta();
    // The item's alpha is the ceiling, so the shadow vanishes along with a fading item. The inner
    // max keeps that ceiling from going below 0, since std::clamp needs its bounds in order.
    shadow.SetAlpha(std::clamp(shadow.Alpha() + step, 0.0f, std::max(item.Alpha(), 0.0f)));
  }

  std::function<bool()> _isAtRest;
};

// Keeps a stand beside the play area on screens of different widths. It stands at its wished place
// if that fits, moves inwards on a narrower view, and leaves the view altogether when it would
// reach into the play area.
class SideProp final : public Component {
 public:
  // The sign of place selects the side, and 0 counts as right. playEdge is a distance from the
  // middle of the view, positive on both sides.
  SideProp(float place, float playEdge) : _place(place), _playEdge(playEdge) {}

 private:
  // How far its pictures reach beyond its middle, towards the edge and towards the middle.
  struct Reach {
    float out = 0;
    float in = 0;
  };

  float Side() const { return _place < 0 ? -1 : 1; }

  // How far its pictures reach now, from where it stands.
  Reach Measure() const {
    const float middle = Object().Position().x;
    Reach reach;
    // Inactive pictures count as well, so that the stand need not move when one of them is
    // switched on.
    for (const Drawable* picture : Object().GetAllInChildren<Drawable>(Search::IncludeInactive)) {
      const Rect box = picture->Bounds();
      // On the right, a middle at 6 and a box from 5 to 8 give 2 outwards and 1 inwards. On the
      // left the two are mirrored.
      const float outer = Side() > 0 ? box.max.x - middle : middle - box.min.x;
      const float inner = Side() > 0 ? middle - box.min.x : box.max.x - middle;
      reach = {std::max(reach.out, outer), std::max(reach.in, inner)};
    }
    return reach;
  }

  // A tap's reaction swells or swings a prop for a moment, and does not move the stand.
  bool IsAtRest() const {
    // Also true for a stand with no NeutralObject under it, which is therefore measured in each
    // late update.
    return std::ranges::none_of(
        Object().GetAllInChildren<NeutralObject>(),
        [](const NeutralObject* prop) { return prop->IsBehaviourActive(); });
  }

  void OnLateUpdate() override {
    constexpr float kMargin = 0.1f;
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return;
    // The widest that its pictures have been at rest: the parts of a skeleton may turn as it
    // idles, as the rays of a sun do.
    if (IsAtRest()) {
      const Reach now = Measure();
      _reach = {std::max(_reach.out, now.out), std::max(_reach.in, now.in)};
    }

    const Rect view = camera->ViewBounds();
    const float edge = view.Width() / 2;
    // Distances from the middle of the view, the same for both sides. With a view 16 wide, a place
    // of 8 and reaches of 1.5 out and 1 in, the stand comes to 8 - 0.1 - 1.5 = 6.4.
    float out = std::min(Side() * _place, edge - kMargin - _reach.out);
    // In that example the inner side is at 5.4. A playEdge of 5 lets the stand remain; one of 6
    // sends it to 8 + 0.1 + 1 = 9.1, where even its inner side is outside the view.
    if (out - _reach.in < _playEdge) out = edge + kMargin + _reach.in;
    // Follows the camera sideways only; the height stays as it was set.
    Object().SetPosition({view.Center().x + Side() * out, Object().Position().y});
  }

  float _place;
  float _playEdge;
  Reach _reach;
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
  // Replaces the name that AddPicture gave, so that the outline can be told from the item with the
  // same sprite.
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
  // GroundShadow raises the alpha from here, so a new item's shadow fades in instead of popping
  // up. It also replaces the position given above.
  shadow.SetAlpha(0);
  shadow.Object().Add<GroundShadow>(std::move(isAtRest));
}

SceneObject& AddSideStand(SceneObject& parent, std::string_view name, Vec2 place, float playEdge) {
  SceneObject& stand = parent.AddChild(std::string(name) + "-stand", place);
  // The stand starts out empty. Whatever is added beneath it later is included, because SideProp
  // measures its children anew while they are at rest.
  stand.Add<SideProp>(place.x, playEdge);
  return stand;
}

}  // namespace Korrelo::Lumeta
