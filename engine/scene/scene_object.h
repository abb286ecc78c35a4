#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/owner.h"
#include "engine/scene/component_cast.h"
#include "platform/base/geometry.h"

namespace Korrelo {

class Component;
class Scene;
class SceneObject;

using ObjectList = std::vector<std::unique_ptr<SceneObject>>;

// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, IncludeInactive };

// What an object keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

// A named place in a scene's tree. It owns its children and its components.
//
// Positions are in units with y up, and angles in degrees counter-clockwise. Among things of one
// sorting order, a smaller depth is nearer.
class SceneObject final : public Owner {
 public:
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  std::uint64_t Serial() const { return _serial; }

  // Life

  bool IsActive() const { return _isActive; }
  // It is active, and so is everything above it.
  bool IsActiveInTree() const { return _isActiveInTree; }
  void SetActive(bool active);
  // With all below it, at this frame's point of destruction. Until then it is there as before.
  void Destroy();
  void DestroyAfter(float seconds);
  // Takes it out of its scene, to live until the run ends.
  void KeepAcrossScenes();
  bool CanRunRoutines() const override { return _isActiveInTree; }

  // Tree

  Scene& GetScene() const { return *_scene; }
  SceneObject* Parent() const { return _parent; }
  // Null makes it a root of its scene. It becomes the last child.
  void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
  void SetParent(SceneObject& parent, Keep keep = Keep::WorldPose) { SetParent(&parent, keep); }
  SceneObject& AddChild(std::string name, Vec2 localPosition = {0, 0});
  // The list itself: do not add or re-parent children while going through it.
  const ObjectList& Children() const { return _children; }
  std::vector<Ref<SceneObject>> ChildRefs() const;
  int ChildCount() const { return static_cast<int>(_children.size()); }
  // Throws when there is none.
  SceneObject& Child(int index) const { return *_children.at(index); }
  // By name, or by a path such as "Panel/Title"; inactive ones too.
  SceneObject* FindChild(std::string_view path) const;
  // True for itself too.
  bool IsWithin(const SceneObject& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // Pose, relative to the parent

  Vec2 LocalPosition() const { return _position; }
  void SetLocalPosition(Vec2 position);
  float LocalRotation() const { return _rotation; }
  void SetLocalRotation(float degrees);
  Vec2 Scale() const { return _scale; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale(Vec2(scale)); }
  float LocalDepth() const { return _depth; }
  void SetLocalDepth(float depth) { _depth = depth; }

  // Pose, in the world

  Vec2 Position() const { return LocalToWorld().origin; }
  void SetPosition(Vec2 position);
  float Rotation() const;
  void SetRotation(float degrees);
  Vec2 WorldScale() const;
  float Depth() const;
  void SetDepth(float depth);
  const Affine& LocalToWorld() const;
  Affine WorldToLocal() const { return LocalToWorld().Inverse(); }

  // Components. T may also be an interface that components implement.

  // Created at once on a live object; when the build ends in a scene or template being built.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    T* component = new T(std::forward<Args>(args)...);
    Attach(component);
    return *component;
  }

  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (T* match = As<T>(component)) return match;
    }
    return nullptr;
  }

  // Throws when there is none.
  template <class T>
  T& Require() const {
    if (T* component = Get<T>()) return *component;
    ThrowMissing(typeid(T));
  }

  template <class T>
  T& GetOrAdd() {
    T* component = Get<T>();
    return component ? *component : Add<T>();
  }

  // On this object or the nearest above it.
  template <class T>
  T* GetInParents() const {
    T* component = Get<T>();
    return component || !_parent ? component : _parent->GetInParents<T>();
  }

  // On this object and all below it, depth first.
  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<T*> matches;
    for (Component* component : ComponentsBelow(search)) {
      if (T* match = As<T>(component)) matches.push_back(match);
    }
    return matches;
  }

  template <class T>
  T* GetInChildren(Search search = Search::ActiveOnly) const {
    const std::vector<T*> matches = GetAllInChildren<T>(search);
    return matches.empty() ? nullptr : matches.front();
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

 private:
  friend class Scene;
  friend class World;

  SceneObject(Scene& scene, SceneObject* parent, std::string name, Vec2 localPosition);

  // A template, so that Component need not be complete until it is used.
  template <class T, class Pointer>
  static T* As(const Pointer& component) {
    return ComponentCast<T>(&*component);
  }

  void Attach(Component* owned);
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;
  std::vector<Component*> ComponentsBelow(Search search) const;
  void CollectComponents(Search search, std::vector<Component*>& into) const;
  ObjectList& Siblings() const;
  std::unique_ptr<SceneObject> Detach();
  void MoveTo(Scene& scene, SceneObject* parent, Keep keep);
  void SetScene(Scene& scene);
  void RefreshActivity();
  void SpreadActivity(std::vector<SceneObject*>& changed);
  void InvalidatePose();
  float Handedness() const;
  bool IsDoomed() const;

  std::string _name;
  std::string _tag;
  std::uint64_t _serial;
  Scene* _scene;
  SceneObject* _parent;
  Vec2 _position;
  Vec2 _scale{1, 1};
  float _rotation = 0;
  float _depth = 0;
  mutable Affine _localToWorld;
  mutable bool _isPoseStale = true;
  bool _isActive = true;
  bool _isActiveInTree;
  bool _isDoomed = false;
  ObjectList _children;
  std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace Korrelo
