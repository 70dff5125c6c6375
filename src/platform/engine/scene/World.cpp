/*
 * Runs the object tree through frames of clamped length and takes it down in order. Behaviours
 * that became running wait in a list until the next frame starts them and enters them for their
 * frame calls; those lists then drop whatever is gone, stopped or has no use for the call. Removal
 * waits for the end of the frame, so code inside a frame can destroy objects that are still being
 * visited.
 */
#include "platform/engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine {

World::World() {
  if (s_Current) throw std::logic_error("a world exists already");
  s_Current = this;
}

World::~World() {
  m_Root.SetActive(false);
  m_Scheduler.Resume(Wait::Phase::EndOfFrame);
  m_Root.Finish();
  m_Root.m_Behaviours.clear();
  m_Scheduler = {};
  while (!m_OwnedServices.empty()) {
    const std::shared_ptr<void> service = std::move(m_OwnedServices.back());
    m_OwnedServices.pop_back();
    // The slot is emptied before `service` lets go, so a request during its destruction makes a
    // new one, which this loop then drops too.
    std::ranges::replace(m_Services, service.get(), nullptr);
  }
  // Comes last, because code run by the steps above may still ask for `Current()`.
  s_Current = nullptr;
}

void World::AddService(size_t slot, std::shared_ptr<void> service) {
  // Slot numbers are shared by all worlds, so a new world may start at slot 3 and leaves 0 to 2
  // null. A service requested in another's constructor is added before it, and so outlives it.
  m_Services.resize(std::max(m_Services.size(), slot + 1));
  m_Services[slot] = m_OwnedServices.emplace_back(std::move(service)).get();
}

void World::RunFrame(float elapsed) {
  m_FrameTime = std::clamp(elapsed, 0.0f, LongestFrameSeconds);
  m_Time += m_FrameTime;
  ++m_FrameCount;

  StartBehaviours();
  // Carries the remainder over: frames of 1/60 s give no step at 0.0167 and one at 0.0333. The
  // clamp above keeps a long pause from causing a flood of steps.
  for (; m_FixedTime + FixedStepSeconds <= m_Time; m_FixedTime += FixedStepSeconds) {
    m_Scheduler.Resume(Wait::Phase::FixedStep);
  }
  Modules.Emit(m_FrameTime);
  TakeTurns(m_Framed, &SceneBehaviour::m_Frame, &SceneBehaviour::OnFrame);
  Animating.Emit(m_FrameTime);
  m_Scheduler.Resume(Wait::Phase::Frame, m_FrameTime);
  TakeTurns(m_AfterFramed, &SceneBehaviour::m_AfterFrame, &SceneBehaviour::AfterFrame);
  LayingOut.Emit();
  Drawing.Emit();
  m_Scheduler.Resume(Wait::Phase::EndOfFrame);
  RemoveDestroyed();
}

void World::RunFor(float seconds) {
  // Rounds to whole frames: 0.5 seconds makes 30, and a negative time none.
  for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) RunFrame();
}

void World::SetScreenSize(Vec2 size) {
  // Widgets under a non-widget measure themselves against the screen, so their placements go stale
  // with its size.
  if (std::exchange(m_ScreenSize, size) != size) m_Root.Invalidate();
}

void World::SetPaused(bool paused) {
  if (std::exchange(m_Paused, paused) == paused) return;
  Pausing.Emit(paused);
  TellAll([paused](SceneBehaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void World::Quit() {
  TellAll([](SceneBehaviour& behaviour) { behaviour.OnQuit(); });
}

void World::TellAll(const std::function<void(SceneBehaviour&)>& tell) {
  // The list is complete before the first call, so behaviours added by `tell` are not told.
  for (SceneBehaviour* behaviour : m_Root.AllBelow<SceneBehaviour>(Among::Active)) {
    if (behaviour->m_Created) tell(*behaviour);
  }
}

void World::StartBehaviours() {
  const auto enlist = [](Behaviours& list, SceneBehaviour* behaviour, SceneBehaviour::Turn& turn) {
    if (turn.wanted && !std::exchange(turn.listed, true)) list.emplace_back(behaviour);
  };
  // `OnStart` may enable others, which join the end of this list and start in the same pass; hence
  // the index and the size read anew.
  for (size_t i = 0; i < m_Starting.size(); ++i) {
    SceneBehaviour* behaviour = m_Starting[i];
    if (!behaviour || !behaviour->m_Running) continue;
    if (!std::exchange(behaviour->m_Started, true)) behaviour->OnStart();
    enlist(m_Framed, behaviour, behaviour->m_Frame);
    enlist(m_AfterFramed, behaviour, behaviour->m_AfterFrame);
  }
  m_Starting.clear();
}

void World::TakeTurns(Behaviours& list, SceneBehaviour::Turn SceneBehaviour::*turn,
                      void (SceneBehaviour::*call)(float)) {
  // Newly enabled behaviours go to `m_Starting`, not to this list, so the calls do not disturb the
  // loop.
  for (SceneBehaviour* behaviour : list) {
    if (behaviour && behaviour->m_Running) (behaviour->*call)(m_FrameTime);
  }
  std::erase_if(list, [turn](SceneBehaviour* behaviour) {
    if (!behaviour) return true;
    (behaviour->*turn).listed = behaviour->m_Running && (behaviour->*turn).wanted;
    return !(behaviour->*turn).listed;
  });
}

/// The sweeps let the locals of a stopped routine go while its behaviour is still there.
void World::RemoveDestroyed() {
  // Finishing one thing may destroy others, so this repeats until both lists stay empty.
  while (!m_DoomedBehaviours.empty() || !m_DoomedObjects.empty()) {
    for (size_t i = 0; i < m_DoomedBehaviours.size(); ++i) {
      if (SceneBehaviour* behaviour = m_DoomedBehaviours[i]) {
        m_Scheduler.Sweep();
        behaviour->Finish();
        auto& siblings = behaviour->Object().m_Behaviours;
        const auto place = std::ranges::find(siblings, behaviour, &std::unique_ptr<SceneBehaviour>::get);
        // Held until the end of the block, so the destructor runs after the entry has left the
        // list.
        const auto removed = std::move(*place);
        siblings.erase(place);
      }
    }
    m_DoomedBehaviours.clear();
    for (size_t i = 0; i < m_DoomedObjects.size(); ++i) {
      if (SceneObject* object = m_DoomedObjects[i]) {
        m_Scheduler.Sweep();
        object->Finish();
        object->Release();
      }
    }
    m_DoomedObjects.clear();
  }
}

}  // namespace Engine
