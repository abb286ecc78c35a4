#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout_group.h"

namespace Korrelo::Lumeta {

// Lays a group out again a frame after its creation. Despite its name, that is the only time.
class LayoutGroupRebuildOnEnable : public Component {
 public:
  void RebuildLayout();
  Task<> RebuildLayoutAsync();

  Ref<LayoutGroup> _layoutGroup;  // Its own object's unless set.

 protected:
  void OnCreate() override;
};

// The same, and also a frame after every change of language.
class TextLayoutGroupRebuilder : public LayoutGroupRebuildOnEnable {
 protected:
  void OnCreate() override;
};

}  // namespace Korrelo::Lumeta
