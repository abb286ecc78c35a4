#include "engine/audio/clip_playback.h"

#include <utility>

#include "platform/device/device.h"

namespace Korrelo {
namespace {

// In the game nobody asks what was started, so the record must not grow for ever.
constexpr std::size_t kMostRemembered = 4096;

struct Record {
  std::vector<const ClipPlayback*> all;
  std::deque<AudioClip> started;
};

// Never destroyed, since other statics hold playbacks.
Record& TheRecord() {
  static Record& record = *new Record;
  return record;
}

}  // namespace

ClipPlayback::ClipPlayback(AudioClip clip, const VoiceSettings& settings) : _clip(clip) {
  if (clip.Length() == 0) return;
  _voice = TheDevice().sound->Play(clip.File(), settings);
  Record& record = TheRecord();
  record.all.push_back(this);
  record.started.push_back(clip);
  if (record.started.size() > kMostRemembered) record.started.pop_front();
}

ClipPlayback::~ClipPlayback() { std::erase(TheRecord().all, this); }

const std::vector<const ClipPlayback*>& ClipPlayback::All() { return TheRecord().all; }

std::deque<AudioClip> ClipPlayback::TakeStarted() { return std::exchange(TheRecord().started, {}); }

void ClipPlayback::SetPaused(bool paused) {
  _paused = paused;
  if (_voice) _voice->SetPaused(paused);
}

void ClipPlayback::SetVolume(float volume) {
  if (_voice) _voice->SetVolume(volume);
}

void ClipPlayback::SetPlace(const VoicePlace& place) {
  if (_voice) _voice->SetPlace(place);
}

}  // namespace Korrelo
