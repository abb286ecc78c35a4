#include <nlohmann/json.hpp>

#include "tools/server/endpoints.h"
#include "tools/server/samples.h"

namespace Korrelo {

// There is only an English list, on which the app falls back in every other language.
void Endpoints::AddShelf(LoopbackServer& server) {
  const auto metadata = [root = server.Url("/shelf")](const ServerRequest&) {
    const std::size_t version = std::hash<std::string>()(SampleFile("shelf/content.en.json").body);
    const nlohmann::json document = {
        {"md5", std::to_string(version)}, {"root", root}, {"data", root + "/content.en.json"}};
    return ServerReply{document.dump()};
  };
  for (const std::string platform : {"android", "amazon", "ios"}) {
    server.Get("/shelf/v3/" + platform + "/metadata.en.json", metadata);
  }
}

}  // namespace Korrelo
