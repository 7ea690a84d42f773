#pragma once

#include <cstdint>

namespace qm {

class Sound;

/// The sound card, open for as long as this object lives. While none is open, or if the machine has none, every call
/// does nothing. Only the windowed program opens one.
class AudioDevice {
 public:
  /// Names one playing of a sound. 0 is none; a voice that has ended is harmless to use.
  using Voice = std::uint64_t;

  AudioDevice();
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  static Voice Play(const Sound& sound, float volume, bool loop);
  static void Stop(Voice voice);
  static void SetVolume(Voice voice, float volume);
  static bool IsPlaying(Voice voice);
  /// Scales all effects, and not the music.
  static void SetEffectsVolume(float volume);
};

}  // namespace qm
