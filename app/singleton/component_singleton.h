#pragma once

#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace Korrelo::Lumeta {

// The base of a service of which one lives for the whole run: class Host :
// ComponentSingleton<Host>. The first is kept across scenes; a later one removes itself, but leaves
// its object.
template <class T>
class ComponentSingleton : public Component {
 public:
  // Found or made on first use. Null once it has been destroyed, as it is when the app quits.
  static T* Instance() {
    if (s_instance) return s_instance.Get();
    if (s_isDestroyed) return nullptr;
    T* existing = FindExistingInstance();
    s_instance = existing ? existing : &CreateNewInstance();
    return s_instance.Get();
  }

  static bool IsAwakened() { return s_isAwakened; }
  static bool IsStarted() { return s_isStarted; }
  static bool IsDestroyed() { return s_isDestroyed; }

  static T* FindExistingInstance() { return FindFirst<T>(); }

  static T& CreateNewInstance() {
    SceneObject& object = Scenes::Active().AddObject({});
    BuildWhole([&] { object.SetName("__" + object.Add<T>().ClassName() + " (Singleton)"); });
    return object.Require<T>();
  }

 protected:
  // The first two are called once in a run.
  virtual void OnAwakened() {}
  virtual void OnStarted() {}
  virtual void OnDestroyed() {}

 private:
  bool IsTheInstance() const { return s_instance.Get() == this; }

  void OnCreate() final {
    if (!s_instance) s_instance = static_cast<T*>(this);
    if (!IsTheInstance()) {
      SetEnabled(false);
      RemoveFromObject();
      return;
    }
    Object().KeepAcrossScenes();
    if (!std::exchange(s_isAwakened, true)) OnAwakened();
  }

  void OnStart() final {
    if (!std::exchange(s_isStarted, true)) OnStarted();
  }

  void OnDestroy() final {
    if (!IsTheInstance()) return;
    s_isDestroyed = true;
    OnDestroyed();
  }

  inline static Ref<T> s_instance;
  inline static bool s_isAwakened = false;
  inline static bool s_isStarted = false;
  inline static bool s_isDestroyed = false;
};

}  // namespace Korrelo::Lumeta
