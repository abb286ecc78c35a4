#pragma once

#include <map>
#include <optional>
#include <string>

#include "analytics/client/analytics_sender.h"
#include "analytics/client/toolkit_client.h"

namespace Korrelo::Lumeta {

// Reports that the parents' area was opened or closed, or one of its two legal links followed.
class ForParentsObserver : public Tracked {
 public:
  explicit ForParentsObserver(BasicAnalyticsSender& analyticsSender);
  void Dispose();

 private:
  Ref<BasicAnalyticsSender> _analyticsSender;
  // From a link's id to the type of its event.
  const std::map<std::string, std::string> _clickProperties = {
      {"terms", "terms-of-use-click"},
      {"privacy", "privacy-policy-click"},
  };
};

template <class Host, class SenderHost>
class BasicForParentsObserverHost : public ComponentSingleton<Host> {
 public:
  Ref<SenderHost> _analyticsSender;

  Lumeta::ForParentsObserver& ForParentsObserver() {
    if (!_forParentsObserver) _forParentsObserver.emplace(_analyticsSender->AnalyticsSender());
    return *_forParentsObserver;
  }

 private:
  void OnAwakened() final { ForParentsObserver(); }
  void OnDestroyed() final {
    if (_forParentsObserver) _forParentsObserver->Dispose();
  }

  std::optional<Lumeta::ForParentsObserver> _forParentsObserver;
};

class ForParentsObserverHost
    : public BasicForParentsObserverHost<ForParentsObserverHost, AnalyticsSenderHost> {};

}  // namespace Korrelo::Lumeta

// The same, into the toolkit's event client.
namespace Korrelo::Analytics {

using Lumeta::ForParentsObserver;

class ForParentsObserverHost
    : public Lumeta::BasicForParentsObserverHost<ForParentsObserverHost,
                                                 MMP::Analytics::AnalyticsSenderHost> {};

}  // namespace Korrelo::Analytics
