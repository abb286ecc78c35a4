#include "platform/device/files.h"

#include <algorithm>
#include <tuple>

namespace Korrelo {

std::vector<std::string> KeepFolderWithin(Files& files, const std::string& folder,
                                          std::uintmax_t bytes, const std::set<std::string>& kept) {
  std::vector<FileFacts> facts = files.Survey(folder);
  std::uintmax_t total = 0;
  for (const FileFacts& file : facts) total += file.bytes;
  std::ranges::sort(facts, [](const FileFacts& a, const FileFacts& b) {
    return std::tie(a.usedAt, a.path) < std::tie(b.usedAt, b.path);
  });
  std::vector<std::string> deleted;
  for (const FileFacts& file : facts) {
    if (total <= bytes) break;
    std::string name = LastSegment(file.path);
    if (kept.contains(name) || !files.Delete(file.path)) continue;
    total -= file.bytes;
    deleted.push_back(std::move(name));
  }
  return deleted;
}

bool IsPlainFileName(std::string_view name) {
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(kForbidden) == std::string_view::npos;
}

std::string LastSegment(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace Korrelo
