/*
 * Checks which sounds start, by reading the effects' mix buffer and the music source, with
 * repeats, muting and a paused game.
 */
#include "foundation/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "platform/Preferences.h"
#include "support/GameTest.h"

namespace qm {
namespace {

using AudioManagerTest = GameTest;

TEST_F(AudioManagerTest, ABurstOfOneEffectPlaysOnceAndAMutedOneNotAtAll) {
  const std::vector<Sound>& started = AudioManager::Instance().mixBuffer;
  AudioManager::PlaySfxClick();
  AudioManager::PlaySfxClick();
  AudioManager::PlaySfx(SoundType::Error);
  // Three effects were asked for but two are held, because the second click came before a frame
  // had run.
  EXPECT_EQ(started.size(), 2u);
  RunFor(0.1f);
  EXPECT_TRUE(started.empty());

  AudioManager::ToggleSfx(false);
  Restart();
  AudioManager::PlaySfxClick();
  // With effects switched off the stored value is 1, the opposite of what the key suggests.
  EXPECT_EQ(Service<Preferences>().GetInt("is_sfx_on"), 1);
  EXPECT_TRUE(AudioManager::Instance().mixBuffer.empty());
}

TEST_F(AudioManagerTest, MusicAskedForWhileMutedStartsWhenItIsSwitchedOnAlsoInAPause) {
  const AudioSource& music = *AudioManager::Instance().audioSourceMusic;
  Time::SetScale(0);
  AudioManager::ToggleMusic(false);
  AudioManager::PlayMusic(AudioTag::MUSIC_LOBBY);
  RunFor(1);
  EXPECT_FALSE(music.IsPlaying());

  AudioManager::ToggleMusic(true);
  RunFor(1);
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_EQ(music.Volume(), 1);

  // An unknown track stops the one that is playing.
  AudioManager::PlayMusic("no such track");
  RunFor(1);
  EXPECT_FALSE(music.IsPlaying());
}

}  // namespace
}  // namespace qm
