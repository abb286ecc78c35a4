#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Korrelo {

// Templates and settings that are made by code and asked for by path, so that whoever uses one
// need not know who makes it. Pictures, rigs and sounds are files, and load by their own paths.
template <class T>
class Resources {
 public:
  static void Register(std::string path, std::function<T()> make) {
    s_makers[std::move(path)] = std::move(make);
  }

  static std::optional<T> Load(const std::string& path) {
    const auto maker = s_makers.find(path);
    if (maker == s_makers.end()) return std::nullopt;
    return maker->second();
  }

 private:
  inline static std::map<std::string, std::function<T()>> s_makers;
};

}  // namespace Korrelo
