#pragma once

#include "app/ui_kit/adjuster.h"

// Both are beside a GridLayout, whose cells they widen to fill the parent.
namespace Korrelo::Lumeta {

// Three columns, and fewer the narrower an upright screen is.
class FlexibleGrid3in1Adjuster : public Adjuster {
 public:
  float _paddings = 0;  // The parent's layout group overrides it.

  void UpdateLayout() override;

 protected:
  void OnStart() override;
};

// Two columns where two ideal cells fit, and otherwise one.
class Grid2in1Adjuster : public Adjuster {
 public:
  float _idealCellSize = 0;
  float _paddings = 0;  // The parent's layout group overrides it.

  void UpdateLayout() override;
};

}  // namespace Korrelo::Lumeta
