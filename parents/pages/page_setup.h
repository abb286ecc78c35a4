/*
 * Hands a page its settings; an override of SetUpPage has to call this one before it reads
 * _settings, which is null until then.
 */
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "parents/config/for_parents_settings.h"

namespace Korrelo::Lumeta {

// On the root of every page.
class PageSetup : public Component {
 public:
  virtual void SetUpPage(std::shared_ptr<ForParentsSettings> settings) {
    _settings = std::move(settings);
  }

 protected:
  std::shared_ptr<ForParentsSettings> _settings;
};

class DownloadsController : public PageSetup {
 public:
  Ref<SceneObject> _musicLabel;
};

}  // namespace Korrelo::Lumeta
