#pragma once

#include <string>

#include "engine/scene/resources.h"

namespace Korrelo::Lumeta {

// The settings of the bundles.
struct BundlesController {
  // Those registered as the resource "BundlesController", or else these.
  static BundlesController Load() {
    return Resources<BundlesController>::Load("BundlesController").value_or(BundlesController());
  }

  bool scenesAsSeperateBundles = true;
  // The name of the product's own bundle.
  std::string productName = "lumeta";
};

}  // namespace Korrelo::Lumeta
