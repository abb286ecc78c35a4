#pragma once

#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Measures how long its scene has been played, in game time.
class Playtime : public Component {
 public:
  // Stamps the end, and gives the whole seconds since the first frame.
  int EndScene() { return _span->End(); }

  // The same for the one created last, whether or not it still exists. Nothing before the first.
  static std::optional<int> EndLatest();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  struct Span {
    int End();

    double _startTime = 0;
    double _endTime = 0;
    bool _sceneEnded = false;
  };

  std::shared_ptr<Span> _span = std::make_shared<Span>();
  inline static std::shared_ptr<Span> _instance;
};

}  // namespace Korrelo::Lumeta
