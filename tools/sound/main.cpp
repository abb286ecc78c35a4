/*
 * Reads LIST into recipes, line by line through AddRecipes, and gives them to BuildLibrary only
 * once all are read, so a mistake in a source ends the run with status 1 before anything is
 * rendered.
 */
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tools/sound/library.h"

namespace {

namespace fs = std::filesystem;

// The user's cache, which every build folder shares; failing that, one beside `listFile`.
fs::path CacheFolder(const fs::path& listFile) {
  const char* cacheHome = std::getenv("XDG_CACHE_HOME");
  const char* home = std::getenv("HOME");
  const fs::path base = cacheHome && *cacheHome ? cacheHome : fs::path(home ? home : "") / ".cache";
  const fs::path shared = base / "lumeta-sounds";
  std::error_code ignored;
  // A failure is ignored because the check below decides: a folder that cannot be written gives
  // way to one beside the list.
  if (shared.is_absolute()) fs::create_directories(shared, ignored);
  return access(shared.c_str(), W_OK) == 0 ? shared : listFile.parent_path() / "sound-cache";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace Korrelo::SoundBuild;
  if (argc != 3) {
    std::fputs(
        "usage: lumeta-sounds LIST OUT-FOLDER\n"
        "Each line of LIST is a path such as sounds/pop.sox, a tab, and that file.\n",
        stderr);
    return 2;
  }
  try {
    std::ifstream list(argv[1]);
    if (!list) throw std::runtime_error(std::string("cannot open ") + argv[1]);
    Recipes recipes;
    // The tab ends the path and the line break ends the file name, so a file name may hold spaces.
    for (std::string path, file; std::getline(list, path, '\t') && std::getline(list, file);) {
      AddRecipes(recipes, path, file);
    }
    BuildLibrary(recipes, argv[2], CacheFolder(argv[1]));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
