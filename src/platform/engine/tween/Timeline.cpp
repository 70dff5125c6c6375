/*
 * Moves a tween's time and works out what to show. Advance turns elapsed seconds into a Seek, Seek
 * handles the delay and the end, and ShowPasses turns the rest into a position in one pass.
 * Callbacks run in the middle of this and may issue commands, so a Walk compares m_Commands to
 * notice them.
 */
#include "platform/engine/tween/Timeline.h"

#include "platform/engine/tween/TweenPlayer.h"

#include <algorithm>
#include <limits>

namespace Engine {

Timeline::Timeline(TweenOwner owner, double passSeconds)
    : m_PassSeconds(passSeconds > 0 ? passSeconds : 0), m_Owner(std::move(owner)) {}

bool Timeline::IsPlaying() const {
  return m_Motion == Motion::Backwards || (m_Motion == Motion::Forwards && !m_Complete);
}

double Timeline::Duration() const {
  return m_Passes == Tween::Forever ? std::numeric_limits<double>::infinity()
                                    : m_Delay + m_PassSeconds * m_Passes;
}

void Timeline::SetMotion(Motion motion) {
  // Play on a tween already set forwards is no command, so it does not interrupt a walk.
  if (motion == m_Motion) return;
  m_Motion = motion;
  ++m_Commands;
  Wake();
}

void Timeline::Rewind() {
  m_Motion = Motion::Paused;
  // Counted before the new Walk is made, so that it stops an outer walk but not this one.
  ++m_Commands;
  Seek(BeforeStart, Walk(*this));
}

void Timeline::Advance(float seconds) {
  if (m_Motion == Motion::Forwards)
    Seek(m_Time + seconds, Walk(*this));
  else if (m_Time > seconds)
    Seek(m_Time - seconds, Walk(*this));
  else
    Rewind();
}

void Timeline::Seek(double time, const Walk& walk) {
  const double duration = Duration();
  const bool atEnd = time >= duration;
  if (atEnd && m_Complete) return;
  m_Time = std::clamp(time, 0.0, duration);
  m_Complete = false;

  // Tests the time as given, because BeforeStart clamped to 0 would count as begun when there is
  // no delay.
  if (time >= m_Delay) {
    m_Begun = true;
    ShowPasses(m_Time - m_Delay, atEnd, walk);
    // What was shown may have paused, restarted or lengthened the tween.
    if (atEnd && !walk.IsInterrupted() && IsAlive() && m_Time >= Duration()) Complete();
  } else if (m_Begun) {
    m_Begun = false;
    m_Pass = 0;
    Show(BeforeStart, walk);
  }
}

void Timeline::ShowPasses(double time, bool atEnd, const Walk& walk) {
  int pass = 0;
  // At the end a division would give one pass too many: 6 / 2 is 3, but the last of three passes
  // has index 2.
  if (atEnd)
    pass = m_Passes - 1;
  else if (m_Passes != 1 && m_PassSeconds > 0)
    pass = static_cast<int>(std::min<double>(time / m_PassSeconds, std::numeric_limits<int>::max()));
  const auto positionIn = [this](int index, double seconds) {
    return m_Loop == Loop::BackAndForth && index % 2 == 1 ? m_PassSeconds - seconds : seconds;
  };

  // However many passes one step crosses, only the one last shown is ended.
  if (pass > m_Pass) {
    EndPass(positionIn(m_Pass, m_PassSeconds), walk);
    if (walk.IsInterrupted()) return;
  }
  m_Pass = pass;
  const double seconds = atEnd ? m_PassSeconds : std::clamp(time - pass * m_PassSeconds, 0.0, m_PassSeconds);
  Show(positionIn(pass, seconds), walk);
}

void Timeline::Complete() {
  m_Complete = true;
  // A copy, because the callback may replace itself.
  if (const auto callback = m_OnComplete) callback();
  // A callback that rewinds the tween clears m_Complete, and the tween lives on.
  if (m_Complete && m_Player && !m_Kept) m_Killed = true;
}

void Timeline::Lengthen(double passSeconds) {
  m_PassSeconds = std::max(m_PassSeconds, passSeconds);
  m_Complete = false;
  Wake();
}

void Timeline::Wake() {
  if (m_Player && m_Resting && IsPlaying()) m_Player->Wake(*this);
}

}  // namespace Engine
