/*
 * Plays music and effects through the sound player, looking up each id in the audio table for its
 * asset path. One piece of music at a time is tracked by its serial id, kept in a service of the
 * current world; `PlayMusic` and `StopMusic` share it, while effects are not tracked here. The
 * mute and volume functions find their group through one helper that logs a warning when it is
 * missing.
 */
#include "foundation/util/SoundExtension.h"

#include <utility>

#include "foundation/Constants.h"
#include "foundation/tables/DRAudio.h"
#include "foundation/tables/Tables.h"
#include "platform/engine/scene/World.h"
#include "platform/framework/core/FrameworkLog.h"

namespace Halvora::SoundExtension {
namespace {

using Framework::FrameworkLog;
using Framework::SoundPlayer;

constexpr int NoMusic = -1;
constexpr int PlayPriority = 64;
constexpr float MusicVolume = 0.4f;

struct Music {
  int SerialId = NoMusic;
};

// Returned by reference so that callers can assign it. The id belongs to the current world, and a
// newly made `Music` starts at NoMusic.
int& MusicSerialId() {
  return Engine::World::Current().Service<Music>().SerialId;
}

// An empty name and an unknown one differ only in the warning; callers must still check the result
// for null.
auto* FindGroup(SoundPlayer& sound, std::string_view name) {
  auto* group = sound.GetSoundGroup(name);
  if (name.empty()) {
    FrameworkLog::Warning("Sound group is invalid.");
  } else if (!group) {
    FrameworkLog::Warning("Sound group '{0}' is invalid.", name);
  }
  return group;
}

}  // namespace

int PlayMusic(SoundPlayer& sound, int audioId) {
  // Comes before the lookup, so the old music stops even when the new id has no row.
  StopMusic(sound);
  const DRAudio* row = FindRow<DRAudio>(audioId);
  if (!row) {
    FrameworkLog::Warning("Can not load music '{0}' from data table.", audioId);
    return NoMusic;
  }
  const Framework::PlaySoundParams loop{.Priority = PlayPriority,
                                        .Loop = true,
                                        .VolumeInSoundGroup = MusicVolume,
                                        .FadeInSeconds = FadeVolumeDuration};
  MusicSerialId() = sound.PlaySound(row->AssetPath(), MusicGroup, Constant::AssetPriority::MusicAsset, loop);
  return MusicSerialId();
}

void StopMusic(SoundPlayer& sound) {
  // The id is cleared as it is read, so a second call finds NoMusic and stops nothing.
  const int playing = std::exchange(MusicSerialId(), NoMusic);
  if (playing != NoMusic) sound.StopSound(playing, FadeVolumeDuration);
}

std::optional<int> PlaySound(SoundPlayer& sound, int soundId, Engine::SceneBehaviour* boundTo) {
  const DRAudio* row = FindRow<DRAudio>(soundId);
  if (!row) {
    FrameworkLog::Warning("Can not load sound '{0}' from data table.", soundId);
    return std::nullopt;
  }
  return sound.PlaySound(row->AssetPath(), EffectGroup, Constant::AssetPriority::SoundAsset,
                         {.Priority = PlayPriority}, boundTo);
}

bool IsMuted(SoundPlayer& sound, std::string_view group) {
  const auto* found = FindGroup(sound, group);
  return !found || found->Muted();
}

float GetVolume(SoundPlayer& sound, std::string_view group) {
  const auto* found = FindGroup(sound, group);
  return found ? found->Volume() : 0;
}

void Mute(SoundPlayer& sound, std::string_view group, bool mute) {
  if (auto* found = FindGroup(sound, group)) found->SetMuted(mute);
}

void SetVolume(SoundPlayer& sound, std::string_view group, float volume) {
  if (auto* found = FindGroup(sound, group)) found->SetVolume(volume);
}

}  // namespace Halvora::SoundExtension
