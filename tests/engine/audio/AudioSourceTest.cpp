/*
 * Looks sounds up by name, then plays them through an AudioSource and straight on an AudioDevice.
 * Both playback tests set SDL_AUDIODRIVER before they construct their device.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"

namespace qm {
namespace {

TEST(SoundTest, NamesAreCheckedAgainstTheSources) {
  EXPECT_EQ(Sound::Find("sfx_click").Path(), "Sfx/sfx_click");
  EXPECT_TRUE(Sound::Find("Audio/Music/music_lobby").IsMusic());
  // The folder has to match too: sfx_click lies under Sfx, so this path gives a false Sound
  // instead of an exception.
  EXPECT_FALSE(Sound::Find("Music/sfx_click"));
  EXPECT_THROW(Sound::FromText("sfx_no_such"), ContentError);
}

TEST(AudioSourceTest, WithoutADeviceItLoopsSilentlyAndFadesWhilePaused) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  const AudioDevice device;
  World world;
  AudioSource& source = Node::Create("music").Add<AudioSource>();
  source.loop = true;
  source.Play(Sound::Load("music_lobby"));
  Time::SetScale(0);
  source.FadeTo(0, 0.4f);
  world.Step(0.1f);
  // The fade runs although the time scale is 0: after 0.1 of its 0.4 seconds the volume is 1 - 0.1
  // / 0.4 = 0.75.
  EXPECT_NEAR(source.Volume(), 0.75f, 0.001f);
  EXPECT_TRUE(source.IsPlaying());
  source.Hide();
  EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSourceTest, EverySoundPlaysOnADevice) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const AudioDevice device;
  for (const Sound& sound : Sound::All()) {
    const AudioDevice::Voice voice = AudioDevice::Play(sound, 1, true);
    EXPECT_TRUE(AudioDevice::IsPlaying(voice)) << sound.Path();
    AudioDevice::Stop(voice);
    EXPECT_FALSE(AudioDevice::IsPlaying(voice)) << sound.Path();
  }
}

}  // namespace
}  // namespace qm
