#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/sound_device.h"

struct sf_private_tag;

namespace Korrelo {

// A mono or stereo sound file, open for reading.
class SoundFile {
 public:
  explicit SoundFile(const std::string& path);

  explicit operator bool() const { return _handle != nullptr; }
  int Rate() const { return _rate; }
  std::int64_t Frames() const { return _frames; }

  // Up to `frames` frames with `channels` channels (1 or 2), whatever the file has. When looping,
  // the file's end is followed by its start.
  std::vector<std::int16_t> Read(int frames, int channels, bool loop);

 private:
  std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> _handle;
  int _channels = 0;
  int _rate = 0;
  std::int64_t _frames = 0;
};

// Streams its file through a few short buffers, so a melody costs no more to start or to hold than
// a click does.
class OpenAlVoice final : public Voice {
 public:
  // It stays in `sounding` until it ends, and owns the OpenAL source.
  OpenAlVoice(std::vector<OpenAlVoice*>& sounding, unsigned source, SoundFile file,
              const VoiceSettings& settings);
  OpenAlVoice(const OpenAlVoice&) = delete;
  ~OpenAlVoice() override { End(); }

  void SetVolume(float volume) override;
  void SetPlace(const VoicePlace& place) override;
  void SetPaused(bool paused) override;
  bool HasEnded() const override { return _sounding == nullptr; }
  float Position() const override;

  int Priority() const { return _priority; }
  // The most that it can add to the mix in the next quarter of a second, 0 to 1.
  float PeakAhead() const;
  // Refills what has been played, and ends the voice when nothing is left.
  void Feed();
  void End();

 private:
  struct Queued {
    int frames;
    float peak;
  };

  void Queue(unsigned buffer);

  std::vector<OpenAlVoice*>* _sounding;
  unsigned _source;
  std::array<unsigned, 6> _buffers{};
  SoundFile _file;
  int _channels;
  int _priority;
  bool _loop;
  bool _paused = false;
  float _volume = 1;
  std::deque<Queued> _queue;
  std::int64_t _framesPlayed = 0;  // Before the first buffer that is still queued.
};

}  // namespace Korrelo
