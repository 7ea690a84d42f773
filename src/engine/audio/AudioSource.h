#pragma once

#include <cstdint>

#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace qm {

/// Plays one sound at a time, until it is hidden. Without an open `AudioDevice` it is silent; there, and only there,
/// a sound that does not loop is over at once. Pieces of music are streamed, and only one plays at a time.
class AudioSource final : public Component {
 public:
  AudioSource() { SetFrameHookWanted(false); }

  /// Starts `clip` from its beginning.
  void Play();
  void Play(const Sound& sound);
  void Stop();
  bool IsPlaying() const;

  /// From 0 to 1. Ends a fade.
  void SetVolume(float value);
  float Volume() const { return volume; }
  /// Runs on unscaled time.
  void FadeTo(float value, float seconds);
  void SetMute(bool value);
  bool IsMute() const { return mute; }

  Sound clip;
  bool loop = false;
  bool playOnShow = false;
  /// Change it through `SetVolume`.
  float volume = 1;
  FIELDS(clip, loop, playOnShow, volume)

  void OnShow() override;
  void OnHide() override;
  void OnFrame() override;

 private:
  void ApplyVolume();
  /// Its frame hook has work only while it fades.
  void SetFadeSecondsLeft(float seconds);

  bool mute = false;
  bool isLooping = false;
  float fadeTarget = 0;
  float fadeSecondsLeft = 0;
  std::uint64_t voice = 0;
};

}  // namespace qm
