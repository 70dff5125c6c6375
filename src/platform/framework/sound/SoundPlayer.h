#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/audio/SoundGroup.h"
#include "platform/framework/core/FrameworkModule.h"

namespace Framework {

using SoundGroup = Engine::SoundGroup;

/// How one sound is played.
struct PlaySoundParams {
  /// When every channel is busy, a sound displaces one of the same or a lower priority.
  int Priority = 0;
  bool Loop = false;
  float VolumeInSoundGroup = 1;
  float FadeInSeconds = 0;
};

/// Plays sounds and music in the groups that its template names.
class SoundPlayer : public FrameworkModule {
 public:
  SoundPlayer() : FrameworkModule(ModuleOrder::Sound) {}

  /// Returns the serial id; the sound starts on a later frame and ends early when `boundTo` is gone.
  int PlaySound(std::string assetName, std::string_view groupName, int loadPriority, PlaySoundParams params,
                Engine::SceneBehaviour* boundTo = nullptr);
  /// Also calls off a sound that has not started yet.
  void StopSound(int serialId, float fadeOutSeconds = 0);
  /// True from the request until the sound is over or stopped.
  bool IsPlaying(int serialId) const { return m_Sounds.contains(serialId); }

  /// The group of that name, or null.
  SoundGroup* GetSoundGroup(std::string_view groupName);

  void Declare(Engine::Fields& fields) override;

 private:
  struct Sound {
    Engine::Handle<Engine::SceneBehaviour> Owner;
    /// The audio service's id, once the sound has started.
    std::optional<int> Voice;
  };

  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Start(int serialId, const std::string& assetName, const SoundGroup& group,
             const PlaySoundParams& params);

  std::vector<std::string> m_GroupNames;
  std::map<int, Sound> m_Sounds;
  int m_LastSerialId = 0;
};

}  // namespace Framework
