/*
 * Walks the asset folder and loads each rig found there in each of its skins.
 */
#include <filesystem>

#include "engine/skeleton/rig.h"
#include "platform/base/assets.h"
#include "tests/support/engine_test.h"

namespace Korrelo {
namespace {

namespace fs = std::filesystem;

using ShippedRigs = EngineTest;

TEST_F(ShippedRigs, AllLoadInEverySkinWithoutAFault) {
  const fs::path root = fs::path(Assets::FullPath("cast")).parent_path();
  int count = 0;
  for (const auto& entry :
       fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink)) {
    fs::path path = entry.path().lexically_relative(root);
    // The path is relative to the root, so its first part tells the tests' own rigs, some of them
    // broken on purpose, from the rest.
    if (path.extension() != ".json" || *path.begin() == "tests") continue;
    if (Assets::Read(path.string()).value_or("").find("\"animations\"") == std::string::npos) {
      continue;
    }
    const auto rig = Rig::Load(path.replace_extension().string());
    rig->GetSkin("");
    for (const auto& [skin, file] : rig->skinFiles) rig->GetSkin(skin);
    ++count;
  }
  // Without this a walk that found no rigs would pass.
  EXPECT_GE(count, 3);
}

}  // namespace
}  // namespace Korrelo
