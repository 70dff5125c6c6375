#pragma once

#include "platform/engine/audio/SoundGroup.h"
#include "platform/engine/scene/Signal.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class Mixer;

/// How one sound is played.
struct PlayOptions {
  bool Loop = false;
  /// 0 to 1, multiplied by the group's volume.
  float Volume = 1;
  float FadeInSeconds = 0;
  /// When every channel is busy, the oldest one-shot of the lowest priority not above this one makes room.
  int Priority = 0;
};

/// The world's service that plays music and sounds in named groups, and holds them while paused.
/// Until a device is opened it is silent: loops count as playing, and one-shots are over on the next frame.
class Audio {
 public:
  static constexpr int ChannelCount = 24;

  Audio();
  ~Audio();
  static Audio& Current();

  /// False when the machine has no audio device, which leaves the service silent. Call it before playing.
  bool OpenDevice();

  /// The group of that name, made on first use. Groups live as long as the service.
  SoundGroup& AddGroup(std::string_view name);
  SoundGroup* FindGroup(std::string_view name);

  /// Starts the sound at an asset path and returns its serial id, which is positive and never used again.
  /// Empty when the file is missing or unreadable, or no channel can be had.
  std::optional<int> Play(std::string_view asset, const SoundGroup& group, const PlayOptions& options = {});
  /// False when that sound is over already.
  bool Stop(int serialId, float fadeOutSeconds = 0);
  bool IsPlaying(int serialId) const;
  /// How loud the sound is now, 0 to 1, with its fade and its group applied.
  float Loudness(int serialId) const;

 private:
  struct Voice {
    int SerialId = 0;
    const SoundGroup* Group = nullptr;
    PlayOptions Options;
    float Fade = 1;
    float FadePerSecond = 0;

    bool IsFree() const { return SerialId == 0; }
    float Loudness() const;
  };

  void Advance(float seconds);
  std::optional<int> ChannelOf(int serialId) const;
  std::optional<int> ChannelFor(int priority) const;
  void Silence(int channel);

  std::map<std::string, SoundGroup, std::less<>> m_Groups;
  std::array<Voice, ChannelCount> m_Voices;
  std::unique_ptr<Mixer> m_Mixer;
  int m_LastSerialId = 0;
  Connection m_Frame;
  Connection m_Pause;
};

}  // namespace Engine
