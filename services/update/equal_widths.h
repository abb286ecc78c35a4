#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace Korrelo::Lumeta {

// While it is enabled, keeps its rectangle at a target width or, without one, as wide as its
// content asks. The group around it must leave its width alone.
class HorizontalRectShrinker : public UiComponent {
 public:
  float PreferredHorizontalSize() const;
  // A negative one is no target.
  void SetTargetHorizontalSize(float size);

 protected:
  void OnEnable() override;
  void OnLateUpdate() override { SetLayoutHorizontal(); }
  void OnDisable() override;

 private:
  void SetLayoutHorizontal();

  float _targetHorizontalSize = -1;
};

// Makes all of them as wide as the widest needs to be.
class RectMaxSizeSetter : public Component {
 public:
  std::vector<Ref<HorizontalRectShrinker>> _buttonShrinkers;

 protected:
  void OnLateUpdate() override;
};

}  // namespace Korrelo::Lumeta
