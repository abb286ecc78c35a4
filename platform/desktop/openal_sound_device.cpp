#include "platform/desktop/openal_sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/base/log.h"
#include "platform/desktop/openal_voice.h"

namespace Korrelo {
namespace {

constexpr int kSampleRate = 44100;  // That of the clips, which then need no resampling.
constexpr int kMostVoices = 48;
constexpr float kCeiling = 0.9f;
constexpr float kGainRecoveryPerSecond = 0.8f;

// A sound system without a card writes a screenful of complaints that tell the player nothing.
ALCdevice* OpenCardQuietly() {
  const int standardError = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(standardError, STDERR_FILENO);
  close(standardError);
  close(nowhere);
  return device;
}

class OpenAlDevice : public SoundDevice {
 public:
  // Takes over the device, which may be null.
  OpenAlDevice(ALCdevice* device, std::vector<ALCint> attributes) : _device(device) {
    // Every voice that the context keeps ready has room for each effect send, and no voice here
    // is sent to an effect.
    attributes.insert(attributes.end(),
                      {ALC_FREQUENCY, kSampleRate, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT,
                       ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0});
    if (_device) _context = alcCreateContext(_device, attributes.data());
    if (_context) alcMakeContextCurrent(_context);
  }

  OpenAlDevice(const OpenAlDevice&) = delete;

  ~OpenAlDevice() override {
    while (!_voices.empty()) _voices.back()->End();
    if (_context) {
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(_context);
    }
    if (_device) alcCloseDevice(_device);
  }

  bool IsOpen() const { return _context != nullptr; }

  std::optional<float> LengthOf(const std::string& path) override {
    const SoundFile file(path);
    if (!file) return std::nullopt;
    return static_cast<float>(file.Frames()) / static_cast<float>(file.Rate());
  }

  std::unique_ptr<Voice> Play(const std::string& path, const VoiceSettings& settings) override {
    SoundFile file(path);
    if (!file || !MakeRoom(settings.priority)) return nullptr;
    ALuint source = 0;
    alGenSources(1, &source);
    if (source == 0) return nullptr;
    auto voice = std::make_unique<OpenAlVoice>(_voices, source, std::move(file), settings);
    KeepHeadroom(0);
    return voice;
  }

 protected:
  ALCdevice* Handle() const { return _device; }
  bool HasVoices() const { return !_voices.empty(); }

  // Backwards, since a voice that ends leaves the list.
  void FeedVoices() {
    for (std::size_t i = _voices.size(); i-- > 0;) _voices[i]->Feed();
  }

  // Turns everything down at once when the voices together could pass the ceiling, and slowly up
  // again. OpenAL's own limiter, which works at full scale, is only the last resort.
  void KeepHeadroom(float secondsPassed) {
    float sum = 0;
    for (const OpenAlVoice* voice : _voices) sum += voice->PeakAhead();
    const float gain = std::min(kCeiling / std::max(sum, kCeiling),
                                _gain + secondsPassed * kGainRecoveryPerSecond);
    if (std::exchange(_gain, gain) != gain) alListenerf(AL_GAIN, gain);
  }

 private:
  bool MakeRoom(int priority) {
    if (std::ssize(_voices) < kMostVoices) return true;
    OpenAlVoice* least = *std::ranges::max_element(_voices, {}, &OpenAlVoice::Priority);
    if (least->Priority() < priority) return false;
    least->End();
    return true;
  }

  ALCdevice* _device;
  ALCcontext* _context = nullptr;
  std::vector<OpenAlVoice*> _voices;  // Oldest first.
  float _gain = 1;
};

class SoundCard final : public OpenAlDevice {
 public:
  SoundCard() : OpenAlDevice(OpenCardQuietly(), {}) {}

  void Advance(float seconds) override {
    FeedVoices();
    KeepHeadroom(seconds);
  }

  void SetSuspended(bool suspended) override {
    if (std::exchange(_suspended, suspended) == suspended) return;
    suspended ? alcDevicePauseSOFT(Handle()) : alcDeviceResumeSOFT(Handle());
  }

  float TakePeak() override { return 0; }

 private:
  bool _suspended = false;
};

class Loopback final : public OpenAlDevice {
 public:
  Loopback()
      : OpenAlDevice(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                                          ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT}) {}

  void Advance(float seconds) override {
    KeepHeadroom(seconds);
    if (_suspended || !HasVoices()) return;
    _framesDue += static_cast<double>(seconds) * kSampleRate;
    while (_framesDue >= 1) {
      const int frames = static_cast<int>(std::min<double>(_framesDue, kBlockFrames));
      _framesDue -= frames;
      alcRenderSamplesSOFT(Handle(), _block.data(), frames);
      const auto [low, high] = std::minmax_element(_block.data(), _block.data() + 2 * frames);
      _peak = std::max({_peak, -*low, *high});
      FeedVoices();
      KeepHeadroom(0);
    }
  }

  void SetSuspended(bool suspended) override { _suspended = suspended; }
  float TakePeak() override { return std::exchange(_peak, 0.0f); }

 private:
  static constexpr int kBlockFrames = 2048;

  std::array<float, 2 * kBlockFrames> _block{};
  double _framesDue = 0;
  float _peak = 0;
  bool _suspended = false;
};

}  // namespace

std::unique_ptr<SoundDevice> OpenSoundCard() {
  if (auto card = std::make_unique<SoundCard>(); card->IsOpen()) return card;
  Log::Warning("No sound card could be opened; playing without sound");
  return OpenSilentSoundDevice();
}

std::unique_ptr<SoundDevice> OpenSilentSoundDevice() {
  // Or OpenAL would first look for a sound server.
  setenv("ALSOFT_DRIVERS", "null", /*replace=*/0);
  auto device = std::make_unique<Loopback>();
  if (!device->IsOpen()) throw std::runtime_error("OpenAL Soft's loopback device is missing");
  return device;
}

}  // namespace Korrelo
