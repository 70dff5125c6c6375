/*
 * Records in the shared run what a routine waits for, or makes an awaited routine the one to
 * continue.
 */
#include "platform/engine/routine/Routine.h"

#include "platform/engine/scene/World.h"

namespace Engine {

Routine::Suspend Routine::promise_type::await_transform(Wait wait) {
  run->wait = std::move(wait);
  run->waitFrame = World::Current().FrameCount();
  return {false};
}

Routine::Suspend Routine::promise_type::await_transform(Routine inner) {
  awaited = std::make_unique<Routine>(std::move(inner));
  awaited->Enter(*run, Coroutine::from_promise(*this));
  return {false};
}

void Routine::Enter(RoutineRun& run, std::coroutine_handle<> caller) {
  m_Coroutine.promise().run = &run;
  m_Coroutine.promise().caller = caller;
  run.current = m_Coroutine;
  // With `NotWaiting` set, the scheduler's loop goes straight on into this coroutine, without a
  // frame between.
  run.waitFrame = NotWaiting;
}

}  // namespace Engine
