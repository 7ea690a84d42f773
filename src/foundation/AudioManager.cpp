/*
 * Plays music through one source and effects through a pool that grows on demand, with the
 * player's switches and volumes kept in Preferences. Starting, stopping and switching music all
 * end in CrossFade, which works over several frames: it fades the old clip out, swaps the clips
 * and fades the new one in. An effect has to pass the mute switch and the buffer of recently
 * started clips before it takes a source.
 */
#include "foundation/AudioManager.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Strings.h"
#include "foundation/DebugCustom.h"
#include "platform/Preferences.h"

namespace qm {
namespace {

// In spite of their names, these two hold 1 for muted.
constexpr std::string_view keyDataMuteSfx = "is_sfx_on";
constexpr std::string_view keyDataMuteMusic = "is_music_on";
constexpr std::string_view keyDataVolumeSfx = "volume_sfx";
constexpr std::string_view keyDataVolumeMusic = "volume_music";
constexpr std::string_view pathMusic = "Audio/Music/";
constexpr std::string_view pathSfx = "Audio/Sfx/";

constexpr float mixBufferClearDelay = 0.05f;
constexpr float kFadeSeconds = 0.3f;
/// How long effects take to fall silent, or to come back, when the player switches them.
constexpr float kSnapshotSeconds = 0.1f;

// A missing clip comes back as the empty sound after a warning, so callers can pass the result
// straight on.
Sound FindClip(std::string_view folder, std::string_view name, std::string_view complaint) {
  Sound clip = Sound::Find(std::string(folder).append(name));
  if (!clip) DebugCustom::LogWarning(complaint, name);
  return clip;
}

}  // namespace

void AudioManager::OnCreate() {
  // The source has to exist before ChangeMusicVolume, which sets the volume on it.
  audioSourceMusic = CreateSource("Music");
  ChangeSfxVolume(volumeSfx());
  ChangeMusicVolume(volumeMusic());
}

void AudioManager::OnFrame() {
  mixBufferAge += Time::RealDelta();
  // The buffer is emptied as a whole, not clip by clip: an effect started 0.04 s into a period can
  // start again about 0.01 s later.
  if (mixBufferAge < mixBufferClearDelay) return;
  mixBufferAge = 0;
  mixBuffer.clear();
}

void AudioManager::PlaySfx(const Sound& clip) {
  AudioManager& audio = Instance();
  if (!clip || isMuteSfx() || std::ranges::count(audio.mixBuffer, clip) > 0) return;
  audio.mixBuffer.push_back(clip);
  audio.TakeEffectSource()->Play(clip);
}

// SoundType::Click becomes "sfx_click", so a new enumerator needs a clip named in that way.
void AudioManager::PlaySfx(SoundType sfx) { PlaySfx("sfx_" + ToLower(ToString(sfx))); }

void AudioManager::PlaySfx(std::string_view sfxClipName) { PlaySfx(GetSfxClip(sfxClipName)); }

void AudioManager::StopSfx() {
  for (AudioSource* source : Instance().audioSources) source->Stop();
}

void AudioManager::PlayMusic(const Sound& clip, bool isLoop, float volume) {
  AudioManager& audio = Instance();
  audio.audioSourceMusic->loop = isLoop;
  Service<Preferences>().SetFloat(keyDataVolumeMusic, volume);
  audio.Start(audio.CrossFade(clip));
}

void AudioManager::PlayMusic(std::string_view musicClipName, bool isLoop, float volume) {
  PlayMusic(GetMusicClip(musicClipName), isLoop, volume);
}

void AudioManager::StopMusic() { PlayMusic(Sound()); }

Sound AudioManager::GetSfxClip(std::string_view name) { return FindClip(pathSfx, name, "Sfx clip not found={0}"); }

Sound AudioManager::GetMusicClip(std::string_view name) {
  return FindClip(pathMusic, name, "Music clip not found={0}");
}

void AudioManager::ToggleMusic(bool isOn) {
  // Written before PlayMusic, because CrossFade reads the switch to decide whether to play.
  // Switching off passes the empty sound, which leaves currentTrack alone, so switching on again
  // finds the same track.
  Service<Preferences>().SetInt(keyDataMuteMusic, isOn ? 0 : 1);
  PlayMusic(isOn ? Instance().currentTrack : Sound());
}

// PlaySfx already refuses new effects by the stored switch; the moving level also quiets those
// that are still playing.
void AudioManager::ToggleSfx(bool isOn) {
  Service<Preferences>().SetInt(keyDataMuteSfx, isOn ? 0 : 1);
  AudioManager& audio = Instance();
  audio.Restart(audio.effectsTransition, audio.MoveEffectsTo(isOn ? 1 : 0));
}

void AudioManager::ChangeMusicVolume(float volume) {
  Service<Preferences>().SetFloat(keyDataVolumeMusic, volume);
  Instance().audioSourceMusic->SetVolume(volume);
}

void AudioManager::ChangeSfxVolume(float volume) {
  Service<Preferences>().SetFloat(keyDataVolumeSfx, volume);
  for (AudioSource* source : Instance().audioSources) source->SetVolume(volume);
}

void AudioManager::Mute(bool isMute) {
  // TakeEffectSource reads the mute state from the music source, so this must be set along with
  // the effects.
  Instance().audioSourceMusic->SetMute(isMute);
  for (AudioSource* source : Instance().audioSources) source->SetMute(isMute);
}

bool AudioManager::isMuteMusic() { return Service<Preferences>().GetInt(keyDataMuteMusic) == 1; }
bool AudioManager::isMuteSfx() { return Service<Preferences>().GetInt(keyDataMuteSfx) == 1; }
float AudioManager::volumeMusic() { return Service<Preferences>().GetFloat(keyDataVolumeMusic, 1); }
float AudioManager::volumeSfx() { return Service<Preferences>().GetFloat(keyDataVolumeSfx, 1); }

/// The volume follows the fade's seconds themselves, so both ramps stay below a third of the full volume.
Routine AudioManager::CrossFade(Sound to) {
  if (to) currentTrack = to;
  // With no clip on the source there is nothing to fade, and the swap follows at once.
  for (float left = audioSourceMusic->clip ? kFadeSeconds : 0; left > 0; left -= Time::RealDelta()) {
    audioSourceMusic->SetVolume(volumeMusic() * left);
    co_await NextFrame();
  }

  audioSourceMusic->Stop();
  // Assigned even while muted, though not played.
  audioSourceMusic->clip = to;
  if (!to || isMuteMusic()) co_return;

  audioSourceMusic->Play();
  for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += Time::RealDelta()) {
    // The setting is read on each frame, so a volume changed during the fade is taken up.
    audioSourceMusic->SetVolume(volumeMusic() * elapsed);
    co_await NextFrame();
  }
  audioSourceMusic->SetVolume(volumeMusic());
}

Routine AudioManager::MoveEffectsTo(float target) {
  // Starts from the level reached so far, so that switching back halfway does not make the volume
  // jump.
  const float from = effectsLevel;
  for (float elapsed = 0; elapsed < kSnapshotSeconds; elapsed += Time::RealDelta()) {
    effectsLevel = Lerp(from, target, elapsed / kSnapshotSeconds);
    AudioDevice::SetEffectsVolume(effectsLevel);
    co_await NextFrame();
  }
  // The loop's last step falls short of the target, so the exact value is set here.
  effectsLevel = target;
  AudioDevice::SetEffectsVolume(effectsLevel);
}

Ref<AudioSource> AudioManager::TakeEffectSource() {
  // Idle sources are reused first, so the pool is only as large as the most effects that have
  // played at once.
  const auto idle = std::ranges::find_if(audioSources, [](AudioSource* source) { return !source->IsPlaying(); });
  if (idle != audioSources.end()) return *idle;

  // A source made later takes the player's volume and an ad's silence too, like those that were there before it.
  const Ref<AudioSource> source = audioSources.emplace_back(CreateSource("Effect"));
  source->SetVolume(volumeSfx());
  source->SetMute(audioSourceMusic->IsMute());
  return source;
}

Ref<AudioSource> AudioManager::CreateSource(std::string_view name) {
  return &Node::Create(std::string(name), &GetNode()).Add<AudioSource>();
}

}  // namespace qm
