/*
 * Stores each pose relative to the parent and derives the world pose from the chain above. The
 * matrix is cached and rebuilt on the first read after a change; rotation, scale and depth are
 * worked out anew on each call.
 */
#include "engine/scene/scene_object.h"

namespace Korrelo {

void SceneObject::SetLocalPosition(Vec2 position) {
  if (std::exchange(_position, position) != position) InvalidatePose();
}

void SceneObject::SetLocalRotation(float degrees) {
  if (std::exchange(_rotation, degrees) != degrees) InvalidatePose();
}

void SceneObject::SetScale(Vec2 scale) {
  if (std::exchange(_scale, scale) != scale) InvalidatePose();
}

void SceneObject::SetPosition(Vec2 position) {
  SetLocalPosition(_parent ? _parent->WorldToLocal().Apply(position) : position);
}

// Under a mirrored parent, angles run the other way.
float SceneObject::Handedness() const {
  const Vec2 scale = WorldScale();
  return scale.x * scale.y < 0 ? -1 : 1;
}

float SceneObject::Rotation() const {
  return _parent ? _parent->Rotation() + _parent->Handedness() * _rotation : _rotation;
}

void SceneObject::SetRotation(float degrees) {
  // Undoes Rotation: for 50 degrees under a mirrored parent at 30, the local angle is -20, and 30
  // + -1 * -20 is 50 again.
  SetLocalRotation(_parent ? (degrees - _parent->Rotation()) * _parent->Handedness() : degrees);
}

Vec2 SceneObject::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

float SceneObject::Depth() const { return _parent ? _parent->Depth() + _depth : _depth; }

// Depth is not part of the matrix, so the cached pose stays valid.
void SceneObject::SetDepth(float depth) { _depth = _parent ? depth - _parent->Depth() : depth; }

const Affine& SceneObject::LocalToWorld() const {
  if (std::exchange(_isPoseStale, false)) {
    const Affine local = Affine::From(_position, _rotation, _scale);
    // Reading the parent's matrix refreshes it too, so a fresh object has no stale ancestor.
    // InvalidatePose depends on that when it stops early.
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
  }
  return _localToWorld;
}

// All below a stale object are stale already.
void SceneObject::InvalidatePose() {
  if (std::exchange(_isPoseStale, true)) return;
  for (const auto& child : _children) child->InvalidatePose();
}

}  // namespace Korrelo
