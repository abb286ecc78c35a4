#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "parents/config/for_parents_settings.h"

namespace Korrelo::Lumeta {

class WebContentRequester;

// Asks for the metadata of the pages as soon as it is created. The requester tells the outcome.
class ParentalMetaRequester : public Component {
 public:
  // For an app whose resources have none.
  std::shared_ptr<ForParentsSettings> _defaultSettings;
  Ref<WebContentRequester> _contentRequester;

 protected:
  void OnCreate() override;
};

}  // namespace Korrelo::Lumeta
