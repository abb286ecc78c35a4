#include "platform/device/http.h"

namespace Korrelo {

HttpRequest HttpRequest::Get(std::string url) { return {.url = std::move(url)}; }

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
  return {.url = std::move(url),
          .method = "POST",
          .headers = {{"Content-Type", "application/json"}},
          .body = std::move(json)};
}

HttpRequest HttpRequest::LocalFile(const std::string& path) {
  return {.url = "file://" + path, .allowLocalFile = true};
}

}  // namespace Korrelo
