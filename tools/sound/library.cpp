#include "tools/sound/library.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "tools/sound/studio.h"

namespace Korrelo::SoundBuild {
namespace {

namespace fs = std::filesystem;

// Raise this with any change to this tool that makes the same recipe sound different.
constexpr int kEdition = 1;
constexpr int kDeepestReuse = 16;
constexpr unsigned kMostWorkers = 4;

std::uint64_t Fnv1a(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

class Cache {
 public:
  Cache(const Recipes& recipes, fs::path folder) : _recipes(recipes), _folder(std::move(folder)) {
    fs::create_directories(_folder);
  }

  // Renders the clip if need be. Safe on any thread.
  fs::path FileOf(const std::string& clip) {
    const fs::path file = _folder / (KeyOf(clip) + ".wav");
    if (fs::exists(file)) return file;
    const Wave wave =
        Render(_recipes.at(clip), [this](const auto& other) { return FileOf(other); });
    const std::string partial = fmt::format("{}.{}-{}", file.string(), getpid(), ++_rendered);
    wave.Write(partial, Wave::Format::Pcm16);
    fs::rename(partial, file);
    fmt::print("{}: {:.2f} s\n", clip, wave.Seconds());
    return file;
  }

  int Rendered() const { return _rendered; }

 private:
  std::string KeyOf(const std::string& clip, int depth = 0) const {
    const auto found = _recipes.find(clip);
    if (found == _recipes.end()) throw std::runtime_error("there is no clip " + clip);
    if (depth > kDeepestReuse) throw std::runtime_error("the clip " + clip + " is made of itself");
    std::string all = fmt::format("{}\n{}", kEdition, found->second.text);
    for (const Layer& layer : found->second.layers) {
      if (layer.kind == Layer::Kind::Clip) all += KeyOf(layer.source[0], depth + 1);
    }
    return fmt::format("{:016x}", Fnv1a(all));
  }

  const Recipes& _recipes;
  fs::path _folder;
  std::atomic<int> _rendered = 0;
};

// A hard link costs no space, and outlives the cache.
void Install(const fs::path& cached, const fs::path& target) {
  std::error_code error;
  if (fs::equivalent(cached, target, error)) return;
  fs::create_directories(target.parent_path());
  fs::remove(target);
  fs::create_hard_link(cached, target, error);
  if (error) fs::copy_file(cached, target);
}

void RemoveStrays(const Recipes& recipes, const fs::path& folder) {
  std::vector<fs::path> strays;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path clip = entry.path().lexically_relative(folder).replace_extension();
    if (entry.path().extension() == ".wav" && !recipes.contains(clip)) strays.push_back(entry);
  }
  for (const fs::path& stray : strays) fs::remove(stray);
}

}  // namespace

int BuildLibrary(const Recipes& recipes, const std::string& outFolder,
                 const std::string& cacheFolder) {
  Cache cache(recipes, cacheFolder);
  fs::create_directories(outFolder);
  RemoveStrays(recipes, outFolder);

  std::mutex mutex;
  auto next = recipes.begin();
  std::string failures;
  const auto work = [&] {
    for (std::unique_lock lock(mutex); next != recipes.end();) {
      const auto& [clip, recipe] = *next++;
      lock.unlock();
      std::string failure;
      try {
        Install(cache.FileOf(clip), fs::path(outFolder) / (clip + ".wav"));
      } catch (const std::exception& error) {
        failure = fmt::format("{}: {}\n", recipe.file, error.what());
      }
      lock.lock();
      failures += failure;
    }
  };
  std::vector<std::jthread> workers(
      std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkers));
  for (std::jthread& worker : workers) worker = std::jthread(work);
  workers.clear();

  if (!failures.empty()) throw std::runtime_error(failures);
  return cache.Rendered();
}

}  // namespace Korrelo::SoundBuild
