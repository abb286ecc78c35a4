/*
 * Turns events of the parents' area into calls on the analytics sender. The constructor subscribes
 * with this object as the key and Dispose unsubscribes with the same key, so both must name the
 * same events.
 */
#include "analytics/observers/for_parents_observer.h"

#include "parents/area/for_parents_controller.h"
#include "parents/links/link_opener.h"

namespace Korrelo::Lumeta {

ForParentsObserver::ForParentsObserver(BasicAnalyticsSender& analyticsSender)
    : _analyticsSender(analyticsSender) {
  LinkOpener::OnLinkClicked.Subscribe(*this, [this](const std::string& id, const std::string&) {
    // An id outside the map sends nothing, while "terms" is sent as "terms-of-use-click".
    const auto link = _clickProperties.find(id);
    if (link != _clickProperties.end()) _analyticsSender->TrackLinkClick(link->second);
  });
  ForParentsController::OnForParentsOpen.Subscribe(
      *this, [this] { _analyticsSender->TrackForParentsOpen(); });
  ForParentsController::OnForParentsClose.Subscribe(
      *this, [this] { _analyticsSender->TrackForParentsClose(); });
}

void ForParentsObserver::Dispose() {
  LinkOpener::OnLinkClicked.Unsubscribe(*this);
  ForParentsController::OnForParentsOpen.Unsubscribe(*this);
  ForParentsController::OnForParentsClose.Unsubscribe(*this);
}

}  // namespace Korrelo::Lumeta
