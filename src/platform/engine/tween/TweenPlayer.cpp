#include "platform/engine/tween/TweenPlayer.h"

#include "platform/engine/scene/World.h"
#include "platform/engine/tween/Timeline.h"

#include <algorithm>

namespace Engine {

TweenPlayer::TweenPlayer()
    : m_Step(World::Current().Animating.Connect([this](float seconds) { Step(seconds); })) {}

TweenPlayer& TweenPlayer::Current() {
  return World::Current().Service<TweenPlayer>();
}

std::weak_ptr<Timeline> TweenPlayer::Add(std::shared_ptr<Timeline> timeline) {
  timeline->m_Player = this;
  return m_Playing.emplace_back(std::move(timeline));
}

int TweenPlayer::Count() const {
  return static_cast<int>(std::ranges::count_if(m_Playing, IsFree) +
                          std::ranges::count_if(m_Resting, IsFree));
}

/// Alive, and not part of a sequence.
bool TweenPlayer::IsFree(const std::shared_ptr<Timeline>& timeline) {
  return timeline && timeline->m_Player && timeline->IsAlive();
}

void TweenPlayer::Step(float seconds) {
  // Callbacks only ever add to the end of the list, and what they add waits for the next step.
  for (std::size_t i = 0, count = m_Playing.size(); i < count; ++i) {
    if (IsFree(m_Playing[i]) && m_Playing[i]->IsPlaying()) m_Playing[i]->Advance(seconds);
  }
  SortOut();
}

void TweenPlayer::Wake(Timeline& timeline) {
  timeline.m_Resting = false;
  const auto place = std::ranges::find(m_Resting, &timeline, &std::shared_ptr<Timeline>::get);
  m_Playing.push_back(std::move(*place));
  m_Resting.erase(place);
}

/// Dropping a tween destroys what its callbacks hold, which may start or wake others: hence the indices, and
/// the local that lets a tween go only once the lists are in order.
void TweenPlayer::SortOut() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < m_Playing.size(); ++i) {
    auto timeline = std::move(m_Playing[i]);
    if (!IsFree(timeline)) continue;
    timeline->m_Resting = !timeline->IsPlaying();
    (timeline->m_Resting ? m_Resting.emplace_back() : m_Playing[kept++]) = std::move(timeline);
  }
  m_Playing.resize(kept);

  // Looks at one living tween a frame, and drops the ended ones before it.
  while (!m_Resting.empty()) {
    m_NextRestingCheck %= m_Resting.size();
    if (IsFree(m_Resting[m_NextRestingCheck])) {
      ++m_NextRestingCheck;
      break;
    }
    const auto ended = std::move(m_Resting[m_NextRestingCheck]);
    m_Resting.erase(m_Resting.begin() + m_NextRestingCheck);
  }
}

}  // namespace Engine
