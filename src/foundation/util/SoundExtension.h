#pragma once

#include <optional>
#include <string_view>

#include "platform/framework/sound/SoundPlayer.h"

/// Music and sounds by their id in the audio table. A missing row or group is logged and changes nothing.
namespace Halvora::SoundExtension {

enum class Type { click = 100, upgrade, money, coin, enter };

inline constexpr std::string_view MusicGroup = "BackgroundMusic";
inline constexpr std::string_view EffectGroup = "Sound";
inline constexpr float FadeVolumeDuration = 1.0f;

/// Fades out what was playing, in any case, and fades in a loop. Returns its serial id, or -1.
int PlayMusic(Framework::SoundPlayer& sound, int audioId);
void StopMusic(Framework::SoundPlayer& sound);

/// Returns the serial id. The sound ends early when `boundTo` is gone.
std::optional<int> PlaySound(Framework::SoundPlayer& sound, int soundId,
                             Engine::SceneBehaviour* boundTo = nullptr);
inline std::optional<int> PlaySound(Framework::SoundPlayer& sound, Type type) {
  return PlaySound(sound, static_cast<int>(type));
}

/// A group that does not exist reads as muted, at volume 0.
bool IsMuted(Framework::SoundPlayer& sound, std::string_view group);
float GetVolume(Framework::SoundPlayer& sound, std::string_view group);
void Mute(Framework::SoundPlayer& sound, std::string_view group, bool mute);
void SetVolume(Framework::SoundPlayer& sound, std::string_view group, float volume);

}  // namespace Halvora::SoundExtension
