/*
 * Keeps a table of voices in which the index is the mixer channel and a serial id of 0 marks a
 * free slot. `Play` picks a channel, starts the mixer on it and then records the voice. On each
 * frame `Advance` moves the fades, frees voices that have ended and passes the other loudnesses to
 * the mixer. Without a mixer the same table runs by itself.
 */
#include "platform/engine/audio/Audio.h"

#include <tuple>

#include "platform/engine/assets/Assets.h"
#include "platform/engine/audio/Mixer.h"
#include "platform/engine/scene/World.h"

namespace Engine {

Audio::Audio()
    : m_Frame(World::Current().Modules.Connect([this](float seconds) { Advance(seconds); })),
      m_Pause(World::Current().Pausing.Connect([this](bool paused) {
        if (m_Mixer) m_Mixer->SetPaused(paused);
      })) {}

// Defined here because the header only declares `Mixer`, and `unique_ptr` needs the whole type to
// delete it.
Audio::~Audio() = default;

Audio& Audio::Current() {
  return World::Current().Service<Audio>();
}

bool Audio::OpenDevice() {
  if (!m_Mixer) m_Mixer = Mixer::Open(ChannelCount);
  return m_Mixer != nullptr;
}

SoundGroup& Audio::AddGroup(std::string_view name) {
  // Voices point at their group, which works because a map's entries stay in place when others are
  // added.
  return m_Groups[std::string(name)];
}

SoundGroup* Audio::FindGroup(std::string_view name) {
  const auto found = m_Groups.find(name);
  return found == m_Groups.end() ? nullptr : &found->second;
}

std::optional<int> Audio::Play(std::string_view asset, const SoundGroup& group, const PlayOptions& options) {
  const std::optional<int> channel = ChannelFor(options.Priority);
  if (!channel || !Assets::Current().Exists(asset)) return std::nullopt;

  Voice voice{.SerialId = ++m_LastSerialId, .Group = &group, .Options = options};
  if (options.FadeInSeconds > 0) {
    voice.Fade = 0;
    voice.FadePerSecond = 1 / options.FadeInSeconds;
  }
  if (m_Mixer && !m_Mixer->Play(*channel, Assets::Current().Path(asset), options.Loop, voice.Loudness()))
    return std::nullopt;
  // Recorded only after the mixer has accepted the sound, so a failed start leaves the table's
  // entry as it was.
  m_Voices[*channel] = voice;
  return voice.SerialId;
}

bool Audio::Stop(int serialId, float fadeOutSeconds) {
  const std::optional<int> channel = ChannelOf(serialId);
  if (!channel) return false;
  // A fade of 0.5 stopped over 2 seconds falls by 0.25 a second. At fade 0 there is nothing to
  // lower, so the voice ends at once.
  if (Voice& voice = m_Voices[*channel]; fadeOutSeconds > 0 && voice.Fade > 0)
    voice.FadePerSecond = -voice.Fade / fadeOutSeconds;
  else
    Silence(*channel);
  return true;
}

bool Audio::IsPlaying(int serialId) const {
  return ChannelOf(serialId).has_value();
}

float Audio::Loudness(int serialId) const {
  const std::optional<int> channel = ChannelOf(serialId);
  return channel ? m_Voices[*channel].Loudness() : 0;
}

float Audio::Voice::Loudness() const {
  return Group->Muted() ? 0 : std::clamp(Options.Volume, 0.0f, 1.0f) * Group->Volume() * Fade;
}

void Audio::Advance(float seconds) {
  for (int channel = 0; channel < ChannelCount; ++channel) {
    Voice& voice = m_Voices[channel];
    if (voice.IsFree()) continue;
    voice.Fade = std::clamp(voice.Fade + voice.FadePerSecond * seconds, 0.0f, 1.0f);
    // The slope is checked too, since a fade-in also starts at 0.
    const bool fadedOut = voice.FadePerSecond < 0 && voice.Fade == 0;
    const bool sounding = m_Mixer ? m_Mixer->IsPlaying(channel) : voice.Options.Loop;
    if (fadedOut || !sounding)
      Silence(channel);
    else if (m_Mixer)
      m_Mixer->SetLoudness(channel, voice.Loudness());
  }
}

std::optional<int> Audio::ChannelOf(int serialId) const {
  const auto voice = std::ranges::find(m_Voices, serialId, &Voice::SerialId);
  if (voice == m_Voices.end() || voice->IsFree()) return std::nullopt;
  return static_cast<int>(voice - m_Voices.begin());
}

std::optional<int> Audio::ChannelFor(int priority) const {
  // The smallest tuple wins: free slots, then one-shots before loops, then lower priority, then
  // the older serial id.
  const auto voice = std::ranges::min_element(m_Voices, {}, [](const Voice& v) {
    return std::tuple(!v.IsFree(), v.Options.Loop, v.Options.Priority, v.SerialId);
  });
  if (!voice->IsFree() && (voice->Options.Loop || voice->Options.Priority > priority)) return std::nullopt;
  return static_cast<int>(voice - m_Voices.begin());
}

void Audio::Silence(int channel) {
  m_Voices[channel] = {};
  if (m_Mixer) m_Mixer->Stop(channel);
}

}  // namespace Engine
