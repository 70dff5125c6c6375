/*
 * Plays keyframe clips by writing blended values into properties. Reading the template gathers the
 * properties of all clips into shared channels, and a clip's tracks are indexed by channel. A
 * frame picks the wanted clip, moves the time on, writes the pose and then raises the events it
 * passed. Blends start from the values last shown, not from the scene.
 */
#include "platform/engine/tween/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/tween/Tweens.h"

namespace Engine {

void Animator::Declare(Fields& fields) {
  fields.Field("speed", m_Speed);
  fields.Operation("Raise", this, &Animator::Raise);
  fields.Operation("Lower", this, &Animator::Lower);
  fields.Each("Clip", [this](Fields& clip) { ReadClip(clip); });
  if (fields.IsReading() && m_Clips.empty()) fields.Fail("an Animator needs a Clip");
}

void Animator::ReadClip(Fields& fields) {
  Clip& clip = m_Clips.emplace_back();
  fields.Field("name", clip.name);
  fields.Field("when", clip.flag);
  fields.Field("length", clip.length);
  fields.Field("loop", clip.loops);
  fields.Field("blend", clip.blend);
  // Pose and RaiseEvents divide by the length.
  if (clip.length <= 0) fields.Fail("a clip needs a length above 0");
  fields.Each("Track", [&](Fields& track) { ReadTrack(track, clip); });
  fields.Each("Event", [&](Fields& eventFields) {
    Event& event = clip.events.emplace_back();
    eventFields.Required("at", event.time);
    eventFields.Required("call", event.call);
    if (event.time < 0 || event.time > clip.length) eventFields.Fail("the event lies outside its clip");
  });
}

void Animator::ReadTrack(Fields& fields, Clip& clip) {
  AnimatedProperty property;
  property.Declare(fields, Object());
  // A property that is not found yields the size, which is the index that push_back then fills.
  const std::size_t channel =
      std::ranges::find(m_Channels, property, &Channel::property) - m_Channels.begin();
  if (channel == m_Channels.size()) m_Channels.push_back({property});
  clip.tracks.resize(m_Channels.size());

  Track& track = clip.tracks[channel];
  std::string keys;
  fields.Field("ease", track.ease);
  fields.Required("keys", keys);
  for (const std::string_view key : Split(keys, ',')) {
    const auto halves = Split(key, ':');
    if (halves.size() != 2) fields.Fail("a key is written 'time: value'");
    float time = 0;
    FromText(halves[0], time);
    // Equal times are allowed and make a jump, as At takes the later key from that time on.
    if (!track.keys.empty() && time < track.keys.back().time) fields.Fail("the keys are out of order");
    track.keys.push_back({time, property.Parse(halves[1])});
  }
}

void Animator::Set(std::string_view flag, bool value) {
  if (value == IsSet(flag)) return;
  if (value) {
    m_Flags.emplace(flag);
  } else {
    m_Flags.erase(m_Flags.find(flag));
  }
}

void Animator::OnCreate() {
  // Clips read early know only the channels found until then, but Pose looks up a track for each
  // channel.
  for (Clip& clip : m_Clips) clip.tracks.resize(m_Channels.size());
  for (Channel& channel : m_Channels) channel.rest = channel.property.Read();
}

void Animator::OnEnable() {
  for (Channel& channel : m_Channels) channel.shown = channel.rest;
  Enter(WantedClip());
}

void Animator::OnFrame(float elapsed) {
  if (const std::size_t wanted = WantedClip(); wanted != m_Current) Enter(wanted);
  if (m_Speed <= 0) return;

  const Clip& clip = m_Clips[m_Current];
  const double before = std::exchange(m_Time, m_Time + elapsed * m_Speed);
  // Taken from the time before the step, so that the frame that ends the blend still brings the
  // resting channels to full weight.
  const bool blending = before < clip.blend;
  // A frame that starts exactly at the length still runs, because an event at the very end may be
  // due in it.
  if (!clip.loops && before > clip.length && !blending) return;
  Pose(blending);
  RaiseEvents(before, m_Time);
}

std::size_t Animator::WantedClip() const {
  std::size_t clip = m_Clips.size() - 1;
  while (clip > 0 && !IsSet(m_Clips[clip].flag)) --clip;
  return clip;
}

void Animator::Enter(std::size_t clip) {
  m_Current = clip;
  m_Time = 0;
  // An interrupted blend goes on from its half-way values.
  for (Channel& channel : m_Channels) channel.blendFrom = channel.shown;
  Pose(true);
}

void Animator::Pose(bool restingChannelsToo) {
  const Clip& clip = m_Clips[m_Current];
  const auto time =
      static_cast<float>(clip.loops ? std::fmod(m_Time, clip.length) : std::min<double>(m_Time, clip.length));
  const auto weight = static_cast<float>(m_Time < clip.blend ? m_Time / clip.blend : 1);
  for (std::size_t i = 0; i < m_Channels.size(); ++i) {
    const Track& track = clip.tracks[i];
    if (track.keys.empty() && !restingChannelsToo) continue;
    Channel& channel = m_Channels[i];
    channel.shown = Blend(channel.blendFrom, track.keys.empty() ? channel.rest : track.At(time), weight);
    channel.property.Write(channel.shown);
  }
}

void Animator::RaiseEvents(double from, double to) {
  const Clip& clip = m_Clips[m_Current];
  for (const Event& event : clip.events) {
    // Finds the first lap whose event is not before `from`: with length 2, an event at 0.5 and
    // `from` at 4.2, ceil(3.7 / 2) = 2 gives 4.5. The max keeps an event at the very end from
    // falling due at time 0.
    const double lap = clip.loops ? std::max(std::ceil((from - event.time) / clip.length), 0.0) : 0;
    const double due = event.time + lap * clip.length;
    // The half-open range calls an event on a frame boundary once, and an earlier call may have
    // stopped the animator.
    if (from <= due && due < to && IsRunning()) event.call();
  }
}

Vec4 Animator::Track::At(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return Blend(last.value, next->value, Eased(ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace Engine
