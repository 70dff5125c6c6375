/*
 * Plays tweens as steps on one common pass. The sequence takes a tween from the player and then
 * seeks it itself, at its own position less the step's start. Forward walks begin at the first
 * step still open, backward walks take the steps in reverse. A callback may pause, kill or extend
 * the sequence in mid-walk, so both walks check for that between steps.
 */
#include "platform/engine/tween/Sequence.h"

#include "platform/engine/tween/Timeline.h"
#include "platform/engine/tween/TweenPlayer.h"

#include <vector>

namespace Engine {

class SequenceTimeline final : public Timeline {
 public:
  explicit SequenceTimeline(TweenOwner owner) : Timeline(owner, 0) {}

  void Append(std::shared_ptr<Timeline> part) {
    if (!CanTake(part)) return;
    // The pass ends with its longest step, so this lies after everything joined so far. It must be
    // read before Take lengthens the pass.
    m_LastAppendedAt = m_PassSeconds;
    Take(std::move(part));
  }

  void Join(std::shared_ptr<Timeline> part) {
    if (CanTake(part)) Take(std::move(part));
  }

  void AppendWait(float seconds, std::function<void()> then) {
    auto wait = std::make_shared<Timeline>(m_Owner, seconds);
    wait->m_OnComplete = std::move(then);
    m_LastAppendedAt = m_PassSeconds;
    Take(std::move(wait));
  }

 private:
  struct Step {
    std::shared_ptr<Timeline> Part;
    double Start;
    double End;
  };

  /// A tween is part of one sequence at most, and parts take no more parts, so no sequence contains itself.
  bool CanTake(const std::shared_ptr<Timeline>& part) const {
    // A null m_Player marks a tween that is already a part.
    return part && part->m_Player && m_Player && part.get() != this;
  }

  void Take(std::shared_ptr<Timeline> part) {
    // Complete kills only a tween with a player, so a part outlives its end and can be shown again
    // in the next pass.
    part->m_Player = nullptr;
    // An endless part would end at infinity, and nothing appended after it would start.
    if (part->m_Passes == Tween::Forever) part->m_Passes = 1;
    const double end = m_LastAppendedAt + part->Duration();
    m_Steps.push_back({std::move(part), m_LastAppendedAt, end});
    Lengthen(end);
  }

  void Show(double position, const Walk& walk) override {
    if (position < m_Position)
      GoBack(position, walk);
    else
      GoOn(position, walk);
  }

  void EndPass(double position, const Walk& walk) override {
    Show(position, walk);
    // Takes the parts back to before their start, or the next pass would find them complete.
    if (m_Loop == Loop::Restart && !walk.IsInterrupted()) Show(BeforeStart, walk);
  }

  // Both walks go by index, because a callback may append steps.
  void GoOn(double position, const Walk& walk) {
    m_Position = position;
    for (std::size_t i = m_FirstOpen; i < m_Steps.size() && m_Steps[i].Start <= position; ++i) {
      SeekStep(i, position, walk);
      if (walk.IsInterrupted() || !IsAlive()) return;
      // A long step holds this back: with steps from 0 to 3 and 0 to 1, it stays 0 at position 2.
      // The shorter step is then sought again at its end, where Seek returns at once.
      if (i == m_FirstOpen && position >= m_Steps[i].End) ++m_FirstOpen;
    }
  }

  /// Last step first, so that the earliest start value of a property is the one that stays.
  void GoBack(double position, const Walk& walk) {
    m_Position = position;
    m_FirstOpen = 0;
    for (std::size_t i = m_Steps.size(); i-- > 0 && !walk.IsInterrupted() && IsAlive();)
      if (position < m_Steps[i].End) SeekStep(i, position, walk);
  }

  void SeekStep(std::size_t index, double position, const Walk& walk) {
    // Not to be used after Seek, as a callback may append steps and move the vector's contents.
    const Step& step = m_Steps[index];
    // Past the end the part gets its exact duration, since a rounded difference could fall just
    // short of completing it.
    if (step.Part->IsAlive())
      step.Part->Seek(position >= step.End ? step.Part->Duration() : position - step.Start, walk);
  }

  /// In the order of their starts.
  std::vector<Step> m_Steps;
  /// The steps before this one are over.
  std::size_t m_FirstOpen = 0;
  double m_LastAppendedAt = 0;
  double m_Position = BeforeStart;
};

namespace {

SequenceTimeline& AsSequence(Timeline& timeline) {
  return static_cast<SequenceTimeline&>(timeline);
}

}  // namespace

Sequence::Sequence(TweenOwner owner)
    : Tween(TweenPlayer::Current().Add(std::make_shared<SequenceTimeline>(owner))) {}

Sequence Sequence::Append(const Tween& tween) const {
  if (const auto timeline = Lock()) AsSequence(*timeline).Append(tween.Lock());
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  if (const auto timeline = Lock()) AsSequence(*timeline).Join(tween.Lock());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto timeline = Lock()) AsSequence(*timeline).AppendWait(seconds, nullptr);
  return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
  if (const auto timeline = Lock()) AsSequence(*timeline).AppendWait(0, std::move(callback));
  return *this;
}

}  // namespace Engine
