/*
 * Looks up sounds by path in one table that lasts as long as the program, and hands out clips that
 * point into it. Each path is checked on disk once, and a length is read only when first asked
 * for.
 */
#include "engine/audio/audio_clip.h"

#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "platform/base/assets.h"
#include "platform/base/faults.h"
#include "platform/device/device.h"
#include "platform/device/sound_device.h"

namespace Korrelo {

struct AudioClip::Entry {
  std::string name;
  std::string file;
  bool exists = false;
  std::optional<float> length;
};

AudioClip::AudioClip(std::string_view path) : AudioClip(Find(path)) {
  if (!_entry) ReportFaultOnce("Missing sound: " + std::string(path));
}

AudioClip AudioClip::Find(std::string_view path) {
  // Clips keep pointers to these entries. That works because a std::map never moves its elements
  // when others are added; a vector or a hash table with open addressing would break it.
  static std::map<std::string, Entry, std::less<>> entries;
  auto found = entries.find(path);
  if (found == entries.end()) {
    const std::string asset = "audio/" + std::string(path) + ".wav";
    Entry entry{std::string(Assets::NameOf(path)), Assets::FullPath(asset), Assets::Exists(asset)};
    found = entries.emplace(path, std::move(entry)).first;
  }
  AudioClip clip;
  // A missing file keeps its entry, so asking again does not go back to the disk.
  if (found->second.exists) clip._entry = &found->second;
  return clip;
}

std::vector<AudioClip> AudioClip::AllIn(std::string_view folder) {
  const std::string prefix = std::string(folder) + "/";
  // Sorted, because a directory is listed in no particular order.
  std::set<std::string> names;
  // With an error code, a folder that is not there gives an empty list and does not throw.
  std::error_code noFolder;
  for (const auto& entry :
       std::filesystem::directory_iterator(Assets::FullPath("audio/" + prefix), noFolder)) {
    if (entry.path().extension() == ".wav") names.insert(entry.path().stem());
  }
  std::vector<AudioClip> clips;
  for (const std::string& name : names) clips.emplace_back(prefix + name);
  return clips;
}

const std::string& AudioClip::Name() const {
  static const std::string kNone;
  return _entry ? _entry->name : kNone;
}

float AudioClip::Length() const {
  if (!_entry) return 0;
  if (!_entry->length) {
    const std::optional<float> length = TheDevice().sound->LengthOf(_entry->file);
    if (!length) ReportFault("Broken sound: " + _entry->file);
    // A broken file is stored as 0, so it is read and reported only once.
    _entry->length = length.value_or(0);
  }
  return *_entry->length;
}

// Only for a clip that is not none, as there is no test here.
const std::string& AudioClip::File() const { return _entry->file; }

}  // namespace Korrelo
