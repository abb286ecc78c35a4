/*
 * Decodes a sound file piece by piece and keeps an OpenAL source supplied with it. The constructor
 * fills the buffers and starts the source; after that, Feed must be called regularly to take back
 * played buffers, refill them through Queue and restart a source that ran dry. _queue mirrors
 * OpenAL's own queue in the same order, which is what Position and PeakAhead rely on. A null
 * _sounding marks a voice that has ended, whose source no longer exists.
 */
#include "platform/desktop/openal_voice.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdlib>

namespace Korrelo {
namespace {

// With six buffers, the sound outlasts a stall of more than a second.
constexpr int kBuffersPerSecond = 4;

ALint SourceValue(ALuint source, ALenum what) {
  ALint value = 0;
  alGetSourcei(source, what, &value);
  return value;
}

}  // namespace

SoundFile::SoundFile(const std::string& path) : _handle(nullptr, sf_close) {
  SF_INFO info{};
  _handle.reset(sf_open(path.c_str(), SFM_READ, &info));
  // A failed open leaves the info zeroed and ends up here too. Read's buffer has room for two
  // channels at most, and Position divides by the frame count.
  if (info.channels > 2 || info.frames <= 0) _handle.reset();
  _channels = info.channels;
  _rate = info.samplerate;
  _frames = info.frames;
}

std::vector<std::int16_t> SoundFile::Read(int frames, int channels, bool loop) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2);
  std::int16_t* const data = samples.data();
  sf_count_t count = sf_readf_short(_handle.get(), data, frames);
  // A short file may go round several times: with 5000 frames and 11025 wanted, the count goes
  // 5000, 10000, 11025.
  while (loop && count < frames) {
    sf_seek(_handle.get(), 0, SEEK_SET);
    const sf_count_t more = sf_readf_short(_handle.get(), data + count * _channels, frames - count);
    // Without this, a file that yields nothing more would loop forever.
    if (more <= 0) break;
    count += more;
  }

  if (channels > _channels) {
    // Backwards, because the samples spread out in place: going forwards, frame 0 would overwrite
    // sample 1 before it was read.
    for (sf_count_t i = count - 1; i >= 0; --i) data[2 * i] = data[2 * i + 1] = data[i];
  } else if (channels < _channels) {
    for (sf_count_t i = 0; i < count; ++i) {
      data[i] = static_cast<std::int16_t>((data[2 * i] + data[2 * i + 1]) / 2);
    }
  }
  samples.resize(count * channels);
  return samples;
}

// OpenAL places only mono sounds, and passes only stereo ones to the speakers untouched.
OpenAlVoice::OpenAlVoice(std::vector<OpenAlVoice*>& sounding, unsigned source, SoundFile file,
                         const VoiceSettings& settings)
    : _sounding(&sounding),
      _source(source),
      _file(std::move(file)),
      _channels(settings.place ? 1 : 2),
      _priority(settings.priority),
      _loop(settings.loop) {
  sounding.push_back(this);
  alSourcei(_source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  if (settings.place) SetPlace(*settings.place);
  SetVolume(settings.volume);
  alSourcef(_source, AL_PITCH, std::clamp(settings.pitch, 0.25f, 4.0f));

  alGenBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
  for (const ALuint buffer : _buffers) Queue(buffer);
  alSourcePlay(_source);
}

void OpenAlVoice::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  if (!HasEnded()) alSourcef(_source, AL_GAIN, _volume);
}

void OpenAlVoice::SetPlace(const VoicePlace& place) {
  if (HasEnded() || _channels != 1) return;
  alSource3f(_source, AL_POSITION, place.fromListener.x, place.fromListener.y, 0);
  alSourcef(_source, AL_REFERENCE_DISTANCE, place.minDistance);
  alSourcef(_source, AL_MAX_DISTANCE, std::max(place.maxDistance, place.minDistance));
}

void OpenAlVoice::SetPaused(bool paused) {
  if (paused == _paused) return;
  // Refills or restarts a source that ran dry before it is paused, and may end the voice, hence
  // the second check. When resuming, it does nothing, as _paused is still set.
  if (!HasEnded()) Feed();
  if (HasEnded()) return;
  _paused = paused;
  paused ? alSourcePause(_source) : alSourcePlay(_source);
}

float OpenAlVoice::Position() const {
  if (HasEnded()) return 0;
  // The offset counts from the first buffer still queued, played or not, so Feed adds a buffer's
  // frames only on unqueueing it.
  const std::int64_t frame = _framesPlayed + SourceValue(_source, AL_SAMPLE_OFFSET);
  // For a loop of 22050 frames at 44100 Hz, frame 55125 wraps to 11025, which is 0.25 seconds.
  return static_cast<float>(frame % _file.Frames()) / static_cast<float>(_file.Rate());
}

float OpenAlVoice::PeakAhead() const {
  if (_paused || _queue.empty()) return 0;
  // The first buffer may be nearly played out, so the one after it counts as well.
  return _volume * std::max(_queue[0].peak, _queue.size() > 1 ? _queue[1].peak : 0);
}

void OpenAlVoice::Feed() {
  // A paused source is not playing either, and would be taken for a dry one and started.
  if (_paused) return;
  // Asked first: a source that stops after this is caught at the next call, and repeats nothing.
  const bool ranDry = SourceValue(_source, AL_SOURCE_STATE) != AL_PLAYING;
  for (int played = SourceValue(_source, AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(_source, 1, &buffer);
    _framesPlayed += _queue.front().frames;
    _queue.pop_front();
    Queue(buffer);
  }
  if (_queue.empty()) {
    End();
  } else if (ranDry) {
    alSourcePlay(_source);
  }
}

void OpenAlVoice::End() {
  if (HasEnded()) return;
  // The source goes first, since OpenAL refuses to delete buffers that are still attached to one.
  alDeleteSources(1, &_source);
  alDeleteBuffers(static_cast<ALsizei>(_buffers.size()), _buffers.data());
  std::erase(*_sounding, this);
  _sounding = nullptr;
}

void OpenAlVoice::Queue(unsigned buffer) {
  const auto samples = _file.Read(_file.Rate() / kBuffersPerSecond, _channels, _loop);
  // At the end of the file the buffer stays out of both queues, which therefore run empty
  // together.
  if (samples.empty()) return;
  alBufferData(buffer, _channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof samples[0]), _file.Rate());
  alSourceQueueBuffers(_source, 1, &buffer);
  int peak = 0;
  // As an int, since the magnitude of -32768 does not fit in 16 bits; it gives a peak of exactly
  // 1.
  for (const int sample : samples) peak = std::max(peak, std::abs(sample));
  _queue.push_back(
      {static_cast<int>(samples.size()) / _channels, static_cast<float>(peak) / 32768});
}

}  // namespace Korrelo
