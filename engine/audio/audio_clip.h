#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Korrelo {

// A sound that ships with the app, or none. It is as cheap to copy as a pointer, and holds no
// samples: they are read while it plays.
class AudioClip {
 public:
  AudioClip() = default;
  // Such as "sounds/pop" or "game18/sounds/roof". A missing one is a fault, once, and gives none.
  explicit AudioClip(std::string_view path);
  // For a clip that need not exist.
  static AudioClip Find(std::string_view path);
  // The clips of a folder such as "game04/sounds", by name.
  static std::vector<AudioClip> AllIn(std::string_view folder);

  explicit operator bool() const { return _entry != nullptr; }
  bool operator==(const AudioClip&) const = default;

  // "pop" for "sounds/pop"; empty for none.
  const std::string& Name() const;
  // In seconds; 0 for none, and for a broken file, which is a fault.
  float Length() const;

 private:
  friend class ClipPlayback;
  struct Entry;

  const std::string& File() const;

  Entry* _entry = nullptr;
};

}  // namespace Korrelo
