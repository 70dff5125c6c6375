#pragma once

#include "platform/engine/tween/Tween.h"

namespace Engine {

class TweenPlayer;

/// The state behind a `Tween` handle: a delay and then passes over whatever the derived class shows.
class Timeline : public std::enable_shared_from_this<Timeline> {
 public:
  /// One walk through a tween and its parts, which must stop as soon as a callback has taken control of it.
  class Walk {
   public:
    explicit Walk(const Timeline& root) : m_Root(root), m_Commands(root.m_Commands) {}
    bool IsInterrupted() const { return m_Root.m_Commands != m_Commands || !m_Root.IsAlive(); }

   private:
    const Timeline& m_Root;
    unsigned m_Commands;
  };

  enum class Motion { Paused, Forwards, Backwards };
  /// The time, or the position in a pass, at which nothing has begun.
  static constexpr double BeforeStart = -1;

  Timeline(TweenOwner owner, double passSeconds);
  virtual ~Timeline() = default;

  bool IsAlive() const { return !m_Killed && m_Owner.IsAlive(); }
  bool IsPlaying() const;
  bool IsComplete() const { return m_Complete; }
  /// With the delay and all passes; infinite when it loops for ever.
  double Duration() const;

  void SetMotion(Motion motion);
  void Rewind();
  void Advance(float seconds);
  /// Shows the state at `time`, and calls the completions that lie on the way forwards.
  void Seek(double time, const Walk& walk);

 protected:
  /// Shows the state `position` seconds into a pass.
  virtual void Show(double /*position*/, const Walk&) {}
  /// Lets a pass that ends at `position` finish before the next begins.
  virtual void EndPass(double /*position*/, const Walk&) {}
  /// Makes the pass longer, which lets a completed tween go on.
  void Lengthen(double passSeconds);

  double m_PassSeconds;
  Ease m_Ease = Ease::OutQuad;
  Loop m_Loop = Loop::Restart;

 private:
  friend class Tween;
  friend class TweenPlayer;
  friend class SequenceTimeline;

  void ShowPasses(double time, bool atEnd, const Walk& walk);
  void Complete();
  void Wake();

  TweenOwner m_Owner;
  /// Null for the parts of a sequence, which the sequence drives.
  TweenPlayer* m_Player = nullptr;
  double m_Delay = 0;
  double m_Time = 0;
  int m_Passes = 1;
  int m_Pass = 0;
  unsigned m_Commands = 0;
  Motion m_Motion = Motion::Forwards;
  bool m_Begun = false;
  bool m_Complete = false;
  bool m_Kept = false;
  bool m_Killed = false;
  bool m_Resting = false;
  std::function<void()> m_OnComplete;
};

}  // namespace Engine
