#pragma once

#include <optional>
#include <string>
#include <string_view>

// The files that ship with the app, by paths such as "game18/room.svg". Safe on any thread.
namespace Korrelo::Assets {

// Where the file lies on disk, whether or not it exists.
std::string FullPath(std::string_view path);
bool Exists(std::string_view path);
std::optional<std::string> Read(std::string_view path);

// "room" for "game18/room": what a picture or a sound is called.
std::string_view NameOf(std::string_view path);

}  // namespace Korrelo::Assets
