#pragma once

#include <string>

#include "app/variables/events.h"
#include "engine/scene/component.h"

namespace Korrelo::Lumeta {

// Sends requests without waiting for them, and tells the outcome by its events. A request ends
// with the component.
class WebContentRequester : public Component {
 public:
  // With the answer's text, of a GET or a POST.
  StringEvent _onRequestSuccess;
  // Not raised for a picture, whose failure is only logged.
  CustomEvent _onRequestFail;
  // With the address and the picture.
  Texture2DEvent _onTextureRequestSuccess;

  void SendRequest(std::string url);
  // The path is below AppStorage::CdnDomain.
  void DownloadImage(const std::string& path);
  // Here the path is a whole address.
  void SendPostRequest(std::string path, std::string postData);

  // For a caller that wants to wait. They report as the others do, and never throw.
  Task<> GetRequest(std::string url);
  Task<> GetTextureRequest(std::string url);
  Task<> PostRequest(std::string url, std::string postData);

  void SubscribeOnSuccess(const Tracked& listener, StringEvent::Handler handler);
  void UnsubscribeOnSuccess(const Tracked& listener) { _onRequestSuccess.Unsubscribe(listener); }
  void SubscribeOnFail(const Tracked& listener, CustomEvent::Handler handler);
  void UnsubscribeOnFail(const Tracked& listener) { _onRequestFail.Unsubscribe(listener); }
};

}  // namespace Korrelo::Lumeta
