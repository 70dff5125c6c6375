#pragma once

#include <string>
#include <string_view>

#include "platform/framework/core/FrameworkModule.h"
#include "platform/framework/core/UserData.h"

namespace Framework {

/// How one sound is played.
struct PlaySoundParams {
  /// When its group is full, a sound displaces one of the same or a lower priority.
  int Priority = 0;
  bool Loop = false;
  float VolumeInSoundGroup = 1;
  float FadeInSeconds = 0;
};

class SoundGroup {
 public:
  bool Mute() const;
  void SetMute(bool mute);
  float Volume() const;
  void SetVolume(float volume);
};

/// Plays sounds and music in the `SoundGroup`s below its object.
class SoundPlayer : public FrameworkComponent {
 public:
  /// Returns the serial id; the sound starts on a later frame and ends early when `boundTo` is gone.
  int PlaySound(std::string assetName, std::string_view groupName, int loadPriority, PlaySoundParams params,
                Engine::SceneBehaviour* boundTo = nullptr);
  void StopSound(int serialId, float fadeOutSeconds = 0);

  /// The group of that name, or null.
  SoundGroup* GetSoundGroup(std::string_view groupName);
};

}  // namespace Framework
