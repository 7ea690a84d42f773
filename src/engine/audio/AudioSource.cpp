/*
 * Ties one voice of the AudioDevice to a component. Play replaces the voice, hiding stops it, and
 * volume and mute are passed on to it as they change. The frame hook is switched on only for the
 * length of a fade.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"

namespace qm {

REGISTER(AudioSource)

void AudioSource::Play() {
  Stop();
  // Kept apart from the voice, so that a looping sound counts as playing even where no device is
  // open and the voice is 0.
  isLooping = loop && clip;
  voice = AudioDevice::Play(clip, mute ? 0 : volume, loop);
}

void AudioSource::Play(const Sound& sound) {
  clip = sound;
  Play();
}

void AudioSource::Stop() {
  AudioDevice::Stop(voice);
  voice = 0;
  isLooping = false;
}

bool AudioSource::IsPlaying() const { return isLooping || AudioDevice::IsPlaying(voice); }

void AudioSource::SetVolume(float value) {
  volume = value;
  SetFadeSecondsLeft(0);
  ApplyVolume();
}

void AudioSource::FadeTo(float value, float seconds) {
  if (seconds <= 0) return SetVolume(value);
  fadeTarget = value;
  SetFadeSecondsLeft(seconds);
}

void AudioSource::SetFadeSecondsLeft(float seconds) {
  fadeSecondsLeft = seconds;
  SetFrameHookWanted(fadeSecondsLeft > 0);
}

void AudioSource::SetMute(bool value) {
  mute = value;
  ApplyVolume();
}

void AudioSource::OnShow() {
  if (playOnShow) Play();
}

void AudioSource::OnHide() { Stop(); }

void AudioSource::OnFrame() {
  if (fadeSecondsLeft <= 0) return;
  // Covers a share of what remains, which makes the fade linear: with 1 s left, a frame of 0.25 s
  // goes a quarter of the way, and the next a third of the rest. The last share is limited to 1
  // and lands on the target.
  volume = Lerp(volume, fadeTarget, Clamp01(Time::RealDelta() / fadeSecondsLeft));
  SetFadeSecondsLeft(fadeSecondsLeft - Time::RealDelta());
  ApplyVolume();
}

void AudioSource::ApplyVolume() { AudioDevice::SetVolume(voice, mute ? 0 : volume); }

}  // namespace qm
