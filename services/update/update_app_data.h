#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "services/update/update_type.h"

namespace Korrelo::Lumeta {

struct UpdateDataLink {
  StoreType Platform() const { return _storePlatform; }
  const std::string& StoreUrl() const { return _storeUrl; }

  StoreType _storePlatform = StoreType::IOS;
  std::string _storeUrl;
};

struct PopupLocalizationTerms {
  std::string MainTitleForceText = "force-app-main-title-force";
  std::string MainTitleSoftText = "force-app-main-title-soft";
  std::string SecondTitleText = "force-app-second-title";
  std::string ButtonNowText = "force-app-button-now";
  std::string ButtonLaterText = "force-app-button-later";
  std::string ButtonCloseText = "force-app-button-close";
  std::string FontTerm = "font";
};

// The settings of the version check.
struct UpdateAppData {
  // With our server, our pop-up and our pages in the stores.
  static UpdateAppData OfTheApp();

  const std::string& URL() const { return _url; }
  int RequestTimeoutSeconds() const { return _requestTimeoutSeconds; }
  const Template& UpdatePopupTemplate() const { return _updatePopupTemplate; }
  const PopupLocalizationTerms& Terms() const { return _terms; }
  bool EnableInEditor() const { return _enableInEditor; }
  int BuildNumber() const { return _buildNumber; }
  // For the store that this build is for. Empty, with an error in the log, when there is none.
  std::string GetStoreLink() const;

  std::string _url;
  int _requestTimeoutSeconds = 5;
  Template _updatePopupTemplate;
  std::vector<UpdateDataLink> _updateDataLinks;
  PopupLocalizationTerms _terms;
  // An editor build checks only when this is on, and then takes _buildNumber for its own.
  bool _enableInEditor = false;
  int _buildNumber = 0;
};

}  // namespace Korrelo::Lumeta
