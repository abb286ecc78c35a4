/*
 * Keeps the tree of objects: who owns whom, which scene each belongs to and what is active.
 * Parents hold their children through unique pointers, while the links to parent and scene are
 * plain pointers that must change together with the owning list. Moves go through MoveTo, and
 * changes of activity through RefreshActivity, which tells the components. Destruction is only
 * marked here and left to World.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/component.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace Korrelo {
namespace {

// This waits as a routine of the object itself, and RefreshActivity stops an object's routines
// when it goes inactive.
Task<> DestroyLater(SceneObject& object, float seconds) {
  co_await Seconds(seconds);
  object.Destroy();
}

}  // namespace

SceneObject::SceneObject(Scene& scene, SceneObject* parent, std::string name, Vec2 localPosition)
    : _name(std::move(name)),
      _serial(World::NextSerial()),
      _scene(&scene),
      _parent(parent),
      _position(localPosition),
      _isActiveInTree(!parent || parent->_isActiveInTree) {
  World::Enlist(*this);
}

SceneObject::~SceneObject() { World::Forget(*this); }

void SceneObject::SetActive(bool active) {
  _isActive = active;
  RefreshActivity();
}

// The whole subtree takes its new state before any component hears of it.
void SceneObject::RefreshActivity() {
  std::vector<SceneObject*> changed;
  SpreadActivity(changed);
  // Flags are read afresh for each object, because a callback may have switched activity again
  // since the list was made.
  for (SceneObject* object : changed) {
    if (!object->_isActiveInTree) object->StopRoutines();
    // By index: a component may add another as it is created.
    for (std::size_t i = 0; i < object->_components.size(); ++i) {
      Component& component = *object->_components[i];
      if (!object->_isActiveInTree) component.StopRoutines();
      component.Reconcile();
    }
  }
}

void SceneObject::SpreadActivity(std::vector<SceneObject*>& changed) {
  const bool active = _isActive && (!_parent || _parent->_isActiveInTree);
  // Activity below depends on this object's, so if it stays the same the subtree can be skipped. A
  // child that is switched off stays inactive whatever its parent does.
  if (std::exchange(_isActiveInTree, active) == active) return;
  changed.push_back(this);
  for (const auto& child : _children) child->SpreadActivity(changed);
}

void SceneObject::Destroy() {
  _isDoomed = true;
  World::NoteDoomed();
}

void SceneObject::DestroyAfter(float seconds) { Run(DestroyLater(*this, seconds)); }

bool SceneObject::IsDoomed() const {
  // Only the object that was asked to go is marked; those below it find out by looking upwards, as
  // far as the scene.
  return _isDoomed || (_parent ? _parent->IsDoomed() : _scene->_isDoomed);
}

void SceneObject::KeepAcrossScenes() { MoveTo(Scenes::Kept(), nullptr, Keep::WorldPose); }

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  // Without this the object would end up owned by its own subtree, cut off from any scene.
  if (parent && parent->IsWithin(*this)) {
    throw std::logic_error("\"" + _name + "\" cannot be put under itself");
  }
  // Naming the present parent again does nothing, so the place among the siblings is kept.
  if (parent != _parent) MoveTo(parent ? *parent->_scene : *_scene, parent, keep);
}

void SceneObject::MoveTo(Scene& scene, SceneObject* parent, Keep keep) {
  // The world pose is worked out through the parent chain, so it has to be read before the parent
  // changes.
  const Vec2 position = Position();
  const Vec2 scale = WorldScale();
  const float rotation = Rotation();
  const float depth = Depth();

  // Detaching comes before the new parent and scene are set, because Siblings uses both to find
  // the list. In between, this pointer is all that owns the object.
  std::unique_ptr<SceneObject> self = Detach();
  _parent = parent;
  SetScene(scene);
  Siblings().push_back(std::move(self));
  InvalidatePose();

  if (keep == Keep::WorldPose) {
    // Under an axis scaled to nothing no local scale gives the old size, so the old one is kept
    // for when the parent grows again.
    const Vec2 above = parent ? parent->WorldScale() : Vec2(1);
    // Local scale is the world scale divided by the parent's: a width of 6 under a parent scaled
    // by 2 becomes 3.
    SetScale(
        {above.x != 0 ? scale.x / above.x : scale.x, above.y != 0 ? scale.y / above.y : scale.y});
    SetPosition(position);
    SetRotation(rotation);
    SetDepth(depth);
  }
  // Comes last, so that components called from here see the object in its final place and pose.
  RefreshActivity();
}

void SceneObject::SetScene(Scene& scene) {
  // A subtree shares one scene, so if the top is already in it there is nothing to change below.
  if (std::exchange(_scene, &scene) == &scene) return;
  for (const auto& child : _children) child->SetScene(scene);
}

ObjectList& SceneObject::Siblings() const { return _parent ? _parent->_children : _scene->_roots; }

// Takes the object out of its list but leaves its parent and scene as they were. The caller must
// put the result into a list again, or the object is destroyed with it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto place = Siblings().begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*place);
  Siblings().erase(place);
  return self;
}

SceneObject& SceneObject::AddChild(std::string name, Vec2 localPosition) {
  return *_children.emplace_back(new SceneObject(*_scene, this, std::move(name), localPosition));
}

std::vector<Ref<SceneObject>> SceneObject::ChildRefs() const {
  std::vector<Ref<SceneObject>> children;
  for (const auto& child : _children) children.emplace_back(*child);
  return children;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
  // For "Panel/Title" the slash is at 5: "Panel" is matched here and "Title" among that child's
  // children. Without a slash, the whole path is one name. The first child with a matching name
  // settles the result.
  const std::size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->_name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
  const ObjectList& siblings = Siblings();
  const auto place = std::ranges::find(siblings, this, [](const auto& held) { return held.get(); });
  return static_cast<int>(place - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  std::unique_ptr<SceneObject> self = Detach();
  ObjectList& siblings = Siblings();
  // The index counts places after the object has been taken out: moving A to 1 in A, B, C gives B,
  // A, C. Negative values mean first, and too large ones last.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                  std::move(self));
}

void SceneObject::Attach(Component* owned) {
  _components.emplace_back(owned);
  // The object must be known before OnAttach runs, since Object() dereferences it. Components that
  // OnAttach adds pass through all of this, Admit included, before this one is admitted.
  owned->_object = this;
  World::Enlist(*owned);
  owned->OnAttach();
  World::Admit(*owned);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
  throw std::logic_error("\"" + _name + "\" has no component " + type.name());
}

std::vector<Component*> SceneObject::ComponentsBelow(Search search) const {
  std::vector<Component*> components;
  CollectComponents(search, components);
  return components;
}

// The object the search starts from is not tested, and children are judged by their own switch.
// Starting at an inactive object therefore still finds the components on it and on switched-on
// children.
void SceneObject::CollectComponents(Search search, std::vector<Component*>& into) const {
  for (const auto& component : _components) into.push_back(component.get());
  for (const auto& child : _children) {
    if (child->_isActive || search == Search::IncludeInactive)
      child->CollectComponents(search, into);
  }
}

}  // namespace Korrelo
