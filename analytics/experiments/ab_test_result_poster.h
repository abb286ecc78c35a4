#pragma once

#include <string>

#include "app/storage/storage_keys.h"
#include "engine/net/net.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Tells the experiment service that the feature under test did what it was meant to. It sends
// through the WebContentRequester of its object, whose events are bound to OnSuccess and OnFail.
class ABTestResultPoster : public Component {
 public:
  std::string _successUrl = Net::ServerUrl("/apps/ab-testing/success");

  // For development: reports this variant, whatever the install's status.
  bool _useDebugOptions = false;
  std::string _experimentKey;
  std::string _variantKey;

  void PostABTestSuccess(AppStorageKey storageKey);

  void OnSuccess(const std::string& response);
  void OnFail();
};

}  // namespace Korrelo::Lumeta
