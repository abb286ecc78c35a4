#pragma once

#include "analytics/experiments/active_ab_test_list.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

class ABTestRequester;

// The switch of the experiment client.
class ABTestEnabler : public Component {
 public:
  // Inactive; it holds the requester and the poster.
  Ref<SceneObject> _abTestObject;
  bool _enableForAndroid = false;
  bool _enableForEditor = false;
  bool _enableForIOS = false;  // Not consulted.

 protected:
  void OnCreate() override;

 private:
  void Activate();
};

// Builds the client below `parent`, switched on if there is a server, and gives its requester.
ABTestRequester& AddExperimentClient(SceneObject& parent, ActiveABTestList tests);

}  // namespace Korrelo::Lumeta
