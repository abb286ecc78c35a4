#include <nlohmann/json.hpp>

#include "tools/server/endpoints.h"
#include "tools/server/samples.h"

namespace Korrelo {

// Only the metadata is made here, since it holds this server's address. The rest are sample files.
void Endpoints::AddForParents(LoopbackServer& server) {
  const std::string folder = "/apps-parents-page/for-parents/";
  const auto metadata = [folder, base = server.Url(folder)](const ServerRequest&) {
    // The app only compares it, so any digest will do. An edited sample is then fetched anew.
    const std::size_t version = std::hash<std::string>()(SampleFile(folder + "content.json").body);
    const nlohmann::json document = {{"md5", std::to_string(version)},
                                     {"root", base + "pictures"},
                                     {"data", base + "content.json"}};
    return ServerReply{document.dump()};
  };
  for (const char* platform : {"android", "ios", "amazon"}) {
    server.Get(folder + platform + "/metadata.json", metadata);
  }
}

}  // namespace Korrelo
