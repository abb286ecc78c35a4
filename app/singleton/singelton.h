#pragma once

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Keeps the first object that has one across scenes. Later ones end with their scenes.
class Singelton : public Component {
 protected:
  void OnCreate() override {
    if (_instance) return;
    _instance = this;
    Object().KeepAcrossScenes();
  }

 private:
  inline static Ref<Singelton> _instance;
};

}  // namespace Korrelo::Lumeta
