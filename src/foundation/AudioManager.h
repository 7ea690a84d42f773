#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/core/Enum.h"
#include "foundation/Singleton.h"

namespace qm {

class AudioSource;

NAMED_ENUM(SoundType, Click, Select, Error, Purchase, Rewards, Notify);

namespace AudioTag {
inline constexpr std::string_view MUSIC_LOBBY = "music_lobby";
inline constexpr std::string_view MUSIC_BATTLE_ADVENTURE = "music_battle_adventure";
inline constexpr std::string_view MUSIC_BATTLE_DUAL = "music_battle_dual";
inline constexpr std::string_view MUSIC_BOSS = "music_boss";
inline constexpr std::string_view SFX_CLOSE = "sfx_close";
inline constexpr std::string_view SFX_COLLECT_GOLD = "sfx_collect_gold";
inline constexpr std::string_view SFX_COMPLETE = "sfx_complete";
inline constexpr std::string_view SFX_EQUIP = "sfx_equip_on";
inline constexpr std::string_view SFX_UNEQUIP = "sfx_equip_off";
inline constexpr std::string_view SFX_UPGRADE_SUCCESS = "sfx_upgrade_success";
inline constexpr std::string_view SFX_LEVEL_UP = "sfx_level_up";
}  // namespace AudioTag

/// Music with a short fade between tracks, pooled effects, and the player's switches for both.
class AudioManager final : public Singleton<AudioManager> {
 public:
  /// A burst of one effect plays once.
  static void PlaySfx(const Sound& clip);
  static void PlaySfx(SoundType sfx);
  static void PlaySfx(std::string_view sfxClipName);
  static void PlaySfxClick() { PlaySfx(SoundType::Click); }
  static void StopSfx();

  /// Fades the playing track out first. While the music is muted the track is only remembered.
  static void PlayMusic(const Sound& clip, bool isLoop = true, float volume = 1);
  static void PlayMusic(std::string_view musicClipName, bool isLoop = true, float volume = 1);
  static void StopMusic();

  /// The empty sound, which plays nothing, when there is no such clip.
  static Sound GetSfxClip(std::string_view name);
  static Sound GetMusicClip(std::string_view name);

  static void ToggleMusic(bool isOn);
  static void ToggleSfx(bool isOn);
  static void ChangeMusicVolume(float volume);
  static void ChangeSfxVolume(float volume);
  /// Silences everything for the length of an ad, without touching the player's settings.
  static void Mute(bool isMute);

  static bool isMuteMusic();
  static bool isMuteSfx();
  static float volumeMusic();
  static float volumeSfx();

  Sound currentTrack;
  Ref<AudioSource> audioSourceMusic;
  /// The effects started within the last twentieth of a second.
  std::vector<Sound> mixBuffer;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  Routine CrossFade(Sound to);
  /// Moves the level of all effects there over a tenth of a second.
  Routine MoveEffectsTo(float target);
  Ref<AudioSource> TakeEffectSource();
  Ref<AudioSource> CreateSource(std::string_view name);

  std::vector<Ref<AudioSource>> audioSources;
  float mixBufferAge = 0;
  float effectsLevel = 1;
  RoutineHandle effectsTransition;
};

}  // namespace qm
