/*
 * Plays sounds through SDL_mixer, with one streamed piece of music beside a fixed set of effect
 * channels. The constructor fills the file's one mixer and the destructor empties it, and the
 * static calls check it before they touch SDL_mixer. Play hands out a new number as the voice, and
 * later calls look that number up as the music's or a channel's. A voice whose place has been
 * taken over is found nowhere, so calls with it have no effect.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/core/Assets.h"
#include "engine/core/Errors.h"
#include "engine/core/Lists.h"

namespace qm {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
constexpr int kChannels = 24;
/// Leaves room for several effects at once over the music.
constexpr float kHeadroom = 0.7f;

/// What is open while the sound card is: the effects loaded so far, by path, which stay loaded until it closes, the
/// music playing, and which voice plays on each channel.
struct Mixer {
  std::vector<std::string> effectPaths;
  std::vector<Mix_Chunk*> effects;
  std::array<AudioDevice::Voice, kChannels> channelVoices{};
  Mix_Music* music = nullptr;
  AudioDevice::Voice musicVoice = 0;
  // Counted up before use and shared by music and effects, so 0 is not handed out and no two
  // playings get the same number.
  AudioDevice::Voice lastVoice = 0;

  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer() {
    if (music) Mix_FreeMusic(music);
    for (Mix_Chunk* effect : effects) {
      if (effect) Mix_FreeChunk(effect);
    }
  }
};

std::optional<Mixer> mixer;

// The cast rounds down: a volume of 0.5 with the headroom gives 0.35 of 128, which is 44.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

std::string FileOf(const Sound& sound) { return Assets::ShareFolder() / "audio" / (sound.Path() + ".ogg"); }

void ReportUnreadable(const Sound& sound) { ReportError("Cannot play " + sound.Path() + ": " + Mix_GetError()); }

bool IsMusic(AudioDevice::Voice voice) { return mixer && voice != 0 && voice == mixer->musicVoice; }

std::optional<int> ChannelOf(AudioDevice::Voice voice) {
  // Voice 0 must be turned away before the search, because channels that have not been used yet
  // hold 0 and would match.
  if (!mixer || voice == 0) return std::nullopt;
  const int channel = IndexOf(mixer->channelVoices, voice);
  if (channel < 0) return std::nullopt;
  return channel;
}

AudioDevice::Voice PlayMusic(const Sound& sound, float volume, bool loop) {
  Mix_Music* loaded = Mix_LoadMUS(FileOf(sound).c_str());
  // The old piece goes even if the new one could not be loaded, so a failure leaves silence.
  if (mixer->music) Mix_FreeMusic(mixer->music);
  mixer->music = loaded;
  if (!mixer->music) {
    ReportUnreadable(sound);
    return 0;
  }
  Mix_VolumeMusic(MixerVolume(volume * kHeadroom));
  Mix_PlayMusic(mixer->music, loop ? -1 : 0);
  return mixer->musicVoice = ++mixer->lastVoice;
}

/// Null if it cannot be read, which is reported once.
Mix_Chunk* LoadEffect(const Sound& sound) {
  // The two lists run in parallel, so an index into one holds for the other. A failed load is kept
  // as null, which spares later calls another reading and another report.
  const int loaded = IndexOf(mixer->effectPaths, sound.Path());
  if (loaded >= 0) return mixer->effects[loaded];
  Mix_Chunk* effect = Mix_LoadWAV(FileOf(sound).c_str());
  if (!effect) ReportUnreadable(sound);
  mixer->effectPaths.push_back(sound.Path());
  mixer->effects.push_back(effect);
  return effect;
}

AudioDevice::Voice PlayEffect(const Sound& sound, float volume, bool loop) {
  Mix_Chunk* chunk = LoadEffect(sound);
  if (!chunk) return 0;
  int channel = Mix_GroupAvailable(-1);
  // With all channels busy, the effect that has played longest gives way. The lower bound covers
  // an answer of -1, when the last effect ended between the two calls.
  if (channel < 0) channel = std::max(0, Mix_GroupOldest(-1));
  // Set before playing, so that the effect does not begin at the volume left by the channel's
  // previous one.
  Mix_Volume(channel, MixerVolume(volume * kHeadroom));
  Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  // Overwrites the voice that had this channel, which ends its hold: a late Stop from the earlier
  // owner cannot silence the new effect.
  return mixer->channelVoices[channel] = ++mixer->lastVoice;
}

}  // namespace

AudioDevice::AudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
    // Undoes the step above, so that an empty mixer means that nothing is left to close.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  mixer.emplace();
}

AudioDevice::~AudioDevice() {
  if (!mixer) return;
  // Frees the effects and the music while SDL_mixer is still open; they must not outlive
  // Mix_CloseAudio.
  mixer.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::Voice AudioDevice::Play(const Sound& sound, float volume, bool loop) {
  if (!mixer || !sound) return 0;
  return sound.IsMusic() ? PlayMusic(sound, volume, loop) : PlayEffect(sound, volume, loop);
}

void AudioDevice::Stop(Voice voice) {
  if (IsMusic(voice)) Mix_HaltMusic();
  if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
}

void AudioDevice::SetVolume(Voice voice, float volume) {
  if (IsMusic(voice)) Mix_VolumeMusic(MixerVolume(volume * kHeadroom));
  if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume * kHeadroom));
}

bool AudioDevice::IsPlaying(Voice voice) {
  if (IsMusic(voice)) return Mix_PlayingMusic() != 0;
  const auto channel = ChannelOf(voice);
  return channel && Mix_Playing(*channel) != 0;
}

void AudioDevice::SetEffectsVolume(float volume) {
  if (mixer) Mix_MasterVolume(MixerVolume(volume));
}

}  // namespace qm
