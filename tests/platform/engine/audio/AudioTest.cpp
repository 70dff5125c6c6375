/*
 * Plays short generated WAV files through the audio engine while a World supplies the passing of
 * time. The fixture writes its sounds to a temporary folder and points the shared Assets at it, so
 * a bare file name is enough for Play. Ids returned by Play lead back to a sound for Loudness,
 * Stop and IsPlaying. Fades advance as the world runs, not by real time, which makes the expected
 * values exact.
 */
#include "platform/engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/engine/assets/Assets.h"
#include "platform/engine/scene/World.h"

namespace Engine {
namespace {

using namespace std::string_literals;

class AudioTest : public testing::Test {
 protected:
  AudioTest() {
    std::string folder = testing::TempDir() + "audio-XXXXXX";
    // mkdtemp replaces the six X's in the buffer itself, so the string must be writable and end
    // with them.
    m_Folder = mkdtemp(folder.data());
    Assets::Current().SetFolder(m_Folder);
    // Half a minute of silence: mono, 8 bits, 8,192 samples a second.
    std::ofstream(m_Folder / "calm.wav")
        << "RIFF\x24\0\4\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x20\0\0\0\x20\0\0\1\0\x08\0data\0\0\4\0"s
        << std::string(0x40000, '\x80');
    std::ofstream(m_Folder / "damaged.wav") << "RIFF, and no more";
  }
  ~AudioTest() override { std::filesystem::remove_all(m_Folder); }

  int Play(const PlayOptions& options = {}) { return audio.Play("calm.wav", group, options).value(); }
  bool Open(const char* driver) {
    // SDL reads this variable when its audio starts, so it must be set before the device is
    // opened. The last argument overwrites what an earlier test left there.
    setenv("SDL_AUDIODRIVER", driver, true);
    return audio.OpenDevice();
  }

  World world;
  Audio& audio = Audio::Current();
  SoundGroup& group = audio.AddGroup("Music");

 private:
  std::filesystem::path m_Folder;
};

TEST_F(AudioTest, LoudnessFollowsTheFadesAndTheGroup) {
  const int music = Play({.Loop = true, .Volume = 0.4f, .FadeInSeconds = 1});
  EXPECT_EQ(audio.Loudness(music), 0);
  world.RunFor(0.5f);
  // Half of a one-second fade to 0.4 gives 0.2.
  EXPECT_NEAR(audio.Loudness(music), 0.2f, 1e-3);

  group.SetMuted(true);
  world.RunFor(2);
  EXPECT_EQ(audio.Loudness(music), 0);
  group.SetMuted(false);
  audio.FindGroup("Music")->SetVolume(0.5f);
  // The fade has ended by now, so this is 0.4 times the group's 0.5.
  EXPECT_NEAR(audio.Loudness(music), 0.2f, 1e-3);

  EXPECT_TRUE(audio.Stop(music, 1));
  world.RunFor(0.5f);
  EXPECT_NEAR(audio.Loudness(music), 0.1f, 1e-3);
  // Together 1.1 seconds have passed, just beyond the fade-out of one second.
  world.RunFor(0.6f);
  EXPECT_FALSE(audio.IsPlaying(music));
}

TEST_F(AudioTest, AnOldSerialIdDoesNotReachTheSoundThatTookItsChannel) {
  const int first = Play({.Loop = true, .FadeInSeconds = 1});
  // No frame has run, so the sound still has loudness zero when it is told to fade out.
  audio.Stop(first, 1);
  const int second = Play();
  EXPECT_FALSE(audio.Stop(first));
  EXPECT_FALSE(audio.Stop(0));
  EXPECT_TRUE(audio.IsPlaying(second));
}

TEST_F(AudioTest, AFloodOfSoundsDisplacesTheOldestButNeverTheMusic) {
  const int music = Play({.Loop = true}), fanfare = Play({.Priority = 2}), oldest = Play({.Priority = 1});
  // Three times as many sounds as there are channels push out the oldest of equal priority.
  for (int i = 0; i < 3 * Audio::ChannelCount; ++i) Play({.Priority = 1});
  EXPECT_TRUE(audio.IsPlaying(music) && audio.IsPlaying(fanfare));
  EXPECT_FALSE(audio.IsPlaying(oldest));
  EXPECT_FALSE(audio.Play("calm.wav", group, {.Priority = 0}));
}

TEST_F(AudioTest, WithoutADeviceItRunsSilently) {
  EXPECT_FALSE(Open("none"));
  const int sound = Play();
  // The file holds 32 seconds of sound, yet without a device one frame is enough to end it.
  world.RunFrame();
  EXPECT_FALSE(audio.IsPlaying(sound));
  EXPECT_FALSE(audio.Play("missing.wav", group));
}

TEST_F(AudioTest, ADevicePlaysOnThroughAPauseAndRefusesDamagedFiles) {
  ASSERT_TRUE(Open("dummy"));
  const int sound = Play();
  EXPECT_FALSE(audio.Play("damaged.wav", group));
  world.SetPaused(true);
  world.SetPaused(false);
  world.RunFrame();
  EXPECT_TRUE(audio.IsPlaying(sound));
}

}  // namespace
}  // namespace Engine
