/*
 * Tracks each requested sound under a serial id, from the request until it ends. PlaySound records
 * the owner and queues a load, whose callback, Start, asks the audio service for a voice. Update
 * then drops sounds whose owner is gone or whose voice has finished. An entry without a voice is
 * still waiting to start.
 */
#include "platform/framework/sound/SoundPlayer.h"

#include <algorithm>

#include "platform/engine/assets/Fields.h"
#include "platform/engine/audio/Audio.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/resource/ResourceLoader.h"

namespace Framework {
namespace {

Engine::Audio& Audio() {
  return Engine::World::Current().Service<Engine::Audio>();
}

}  // namespace

void SoundPlayer::Declare(Engine::Fields& fields) {
  fields.Field("groups", m_GroupNames);
}

int SoundPlayer::PlaySound(std::string assetName, std::string_view groupName, int loadPriority,
                           PlaySoundParams params, Engine::SceneBehaviour* boundTo) {
  // The id is used up even when the group is unknown; the caller then holds an id for which
  // IsPlaying is false.
  const int serialId = ++m_LastSerialId;
  if (const SoundGroup* group = GetSoundGroup(groupName)) {
    m_Sounds[serialId].Owner = boundTo ? boundTo : this;
    Get<ResourceLoader>().Load(*this, assetName, loadPriority,
                               [=, this] { Start(serialId, assetName, *group, params); });
  } else {
    FrameworkLog::Fatal("There is no sound group '{0}'.", groupName);
  }
  return serialId;
}

void SoundPlayer::Start(int serialId, const std::string& assetName, const SoundGroup& group,
                        const PlaySoundParams& params) {
  // Nothing is found if StopSound came first. With the entry taken out, an early return or an
  // exception from Play leaves no stale sound behind.
  auto sound = m_Sounds.extract(serialId);
  if (!sound || !sound.mapped().Owner) return;
  sound.mapped().Voice = Audio().Play(assetName, group,
                                      {.Loop = params.Loop,
                                       .Volume = params.VolumeInSoundGroup,
                                       .FadeInSeconds = params.FadeInSeconds,
                                       .Priority = params.Priority});
  if (sound.mapped().Voice) m_Sounds.insert(std::move(sound));
}

void SoundPlayer::StopSound(int serialId, float fadeOutSeconds) {
  const auto sound = m_Sounds.extract(serialId);
  // Without a voice there is nothing to silence: removing the entry is enough to make Start give
  // up later.
  if (sound && sound.mapped().Voice) Audio().Stop(*sound.mapped().Voice, fadeOutSeconds);
}

SoundGroup* SoundPlayer::GetSoundGroup(std::string_view groupName) {
  return std::ranges::count(m_GroupNames, groupName) ? &Audio().AddGroup(groupName) : nullptr;
}

void SoundPlayer::Update(float, float) {
  for (auto next = m_Sounds.begin(); next != m_Sounds.end();) {
    // The iterator moves on before StopSound removes the entry, which would invalidate it; other
    // map iterators stay valid.
    const auto& [serialId, sound] = *next++;
    if (!sound.Owner || (sound.Voice && !Audio().IsPlaying(*sound.Voice))) StopSound(serialId);
  }
}

}  // namespace Framework
