#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/base/assets.h"
#include "platform/device/app_identity.h"
#include "platform/device/files.h"
#include "platform/zip/zip_archive.h"
#include "tools/server/endpoints.h"

namespace Korrelo {
namespace {

namespace fs = std::filesystem;

using Bundle = std::vector<Zip::Entry>;

// Each folder in samples/bundles is a bundle. They are known by their file names.
std::map<std::string, Bundle> ReadBundles() {
  const fs::path root = "server-samples/bundles";
  std::map<std::string, Bundle> bundles;
  for (const fs::path& folder : fs::directory_iterator(Assets::FullPath(root.string()))) {
    if (!fs::is_directory(folder)) continue;
    Bundle& bundle = bundles[folder.filename().string() + ".bundle"];
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
      const fs::path name = file.lexically_relative(folder);
      const auto bytes = Assets::Read((root / folder.filename() / name).string());
      if (bytes) bundle.push_back({name, *bytes});
    }
    std::ranges::sort(bundle, {}, &Zip::Entry::name);
  }
  return bundles;
}

// Of the contents, not of the archive, which holds the time of its packing.
std::string Checksum(const Bundle& bundle) {
  std::string all;
  for (const auto& [name, bytes] : bundle) all.append(name).append(1, '\0').append(bytes);
  return std::to_string(std::hash<std::string>()(all));
}

ServerReply Answer(const ServerRequest& request) {
  const std::map<std::string, Bundle> bundles = ReadBundles();
  const std::string file = LastSegment(request.path);
  if (bundles.contains(file)) {
    return {.body = Zip::Pack(bundles.at(file)), .contentType = "application/zip"};
  }
  if (file != "checksum.json") return {.status = 404};

  auto list = nlohmann::ordered_json::array();
  for (const auto& [name, bundle] : bundles) {
    list.push_back({{"name", name}, {"crc", Checksum(bundle)}});
  }
  return {list.dump()};
}

}  // namespace

// Every platform and build gets the same: /<package id>/<platform>/<build>/<file>.
void Endpoints::AddBundles(LoopbackServer& server) {
  server.Get("/" + std::string(AppIdentity::kPackageId) + "/*", Answer);
}

}  // namespace Korrelo
