#include "parents/area/parental_meta_requester.h"

#include "app/environment/context.h"
#include "app/web/web_content_requester.h"

namespace Korrelo::Lumeta {

void ParentalMetaRequester::OnCreate() {
  const auto settings = ForParentsSettings::FromResourcesOr(_defaultSettings);
  _contentRequester->SendRequest(settings->ForParentsUrl() + Context::PlatformString() + "/" +
                                 settings->FileName);
}

}  // namespace Korrelo::Lumeta
