#pragma once

#include <set>

#include "platform/engine/assets/Fields.h"
#include "platform/engine/tween/AnimatedProperty.h"
#include "platform/engine/tween/Ease.h"

namespace Engine {

/// Plays the template's keyframe clips on its object and those below, while it is running. The clip is the
/// last one whose flag is set, or else the first; enabling the animator starts that clip afresh.
class Animator final : public SceneBehaviour {
 public:
  /// Takes effect in the animator's next frame.
  void Set(std::string_view flag, bool value);
  /// The same, for bindings: "Animator.Raise(walk)".
  void Raise(const std::string& flag) { Set(flag, true); }
  void Lower(const std::string& flag) { Set(flag, false); }
  bool IsSet(std::string_view flag) const { return m_Flags.contains(flag); }
  /// 0 freezes it.
  float Speed() const { return m_Speed; }
  void SetSpeed(float speed) { m_Speed = speed; }

  const std::string& ClipName() const { return m_Clips[m_Current].name; }
  /// The time in the clip over its length; it goes on beyond 1.
  float NormalizedTime() const { return static_cast<float>(m_Time / m_Clips[m_Current].length); }

  void Declare(Fields& fields) override;

 private:
  struct Key {
    float time;
    Vec4 value;
  };
  struct Track {
    std::vector<Key> keys;
    Ease ease = Ease::InOutSine;

    Vec4 At(float time) const;
  };
  struct Event {
    float time = 0;
    Binding call;
  };
  struct Clip {
    std::string name, flag;
    float length = 1, blend = 0;
    bool loops = false;
    /// By channel; without keys where the clip leaves a channel at rest.
    std::vector<Track> tracks;
    std::vector<Event> events;
  };
  /// A property that any of the clips moves.
  struct Channel {
    AnimatedProperty property;
    Vec4 rest{0}, shown{0}, blendFrom{0};
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnFrame(float elapsed) override;
  void ReadClip(Fields& fields);
  void ReadTrack(Fields& fields, Clip& clip);
  std::size_t WantedClip() const;
  void Enter(std::size_t clip);
  void Pose(bool restingChannelsToo);
  void RaiseEvents(double from, double to);

  std::vector<Clip> m_Clips;
  std::vector<Channel> m_Channels;
  std::set<std::string, std::less<>> m_Flags;
  std::size_t m_Current = 0;
  double m_Time = 0;
  float m_Speed = 1;
};

}  // namespace Engine
