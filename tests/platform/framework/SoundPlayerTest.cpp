/*
 * Checks that the sound player and the audio service agree on what is sounding. The player hands
 * out serial ids while the service numbers its own voices, so the tests start a sound, run frames
 * and ask one or both of them about it.
 */
#include "platform/framework/sound/SoundPlayer.h"

#include "platform/engine/audio/Audio.h"
#include "platform/framework/FrameworkFixture.h"

namespace Framework {
namespace {

class SoundPlayerTest : public FrameworkFixture {
 protected:
  /// The id that the audio service gives the first sound that reaches it.
  static constexpr int FirstVoice = 1;

  SoundPlayerTest() { WriteAsset("Tune.wav", ""); }

  int PlayLoop(Engine::SceneBehaviour* boundTo = nullptr) {
    return m_Player.PlaySound("Tune.wav", "Music", 0, {.Loop = true, .VolumeInSoundGroup = 0.5f}, boundTo);
  }

  SoundPlayer& m_Player = Get<SoundPlayer>();
  Engine::Audio& m_Audio = m_World.Service<Engine::Audio>();
};

TEST_F(SoundPlayerTest, ALoopFollowsItsGroupAndEndsWithWhatItIsBoundTo) {
  auto& owner = m_World.Root().Add<Engine::SceneBehaviour>();
  const int serialId = PlayLoop(&owner);
  m_Player.GetSoundGroup("Music")->SetVolume(0.5f);
  Settle();
  // The loop plays at 0.5 within a group set to 0.5, so 0.5 * 0.5 = 0.25 reaches the voice.
  EXPECT_EQ(m_Audio.Loudness(FirstVoice), 0.25f);

  owner.Destroy();
  Settle();
  EXPECT_FALSE(m_Player.IsPlaying(serialId));
  EXPECT_FALSE(m_Audio.IsPlaying(FirstVoice));
}

TEST_F(SoundPlayerTest, StoppedUnknownAndFinishedSoundsAreForgotten) {
  // Stopped before a frame has run, so the later frames must not start it.
  m_Player.StopSound(PlayLoop());
  // The fixture's player has the groups Music and Sound but no Voices.
  EXPECT_FALSE(m_Player.IsPlaying(m_Player.PlaySound("Tune.wav", "Voices", 0, {})));
  Settle();
  EXPECT_FALSE(m_Audio.IsPlaying(FirstVoice));

  const int once = m_Player.PlaySound("Tune.wav", "Sound", 0, {});
  EXPECT_TRUE(m_Player.IsPlaying(once));
  m_World.RunFor(0.1f);
  EXPECT_FALSE(m_Player.IsPlaying(once));
}

}  // namespace
}  // namespace Framework
