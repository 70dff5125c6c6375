/*
 * Hands out the ids that tell record types apart, and empties the queue of fired records once per
 * frame.
 */
#include "platform/framework/core/EventPool.h"

namespace Framework {

int NextEventId() {
  static int lastId = 0;
  return ++lastId;
}

void EventPool::Update(float, float) {
  // The count is taken before delivery, so with 2 records queued exactly 2 are delivered, even if
  // their handlers fire more.
  for (std::size_t due = m_Queue.size(); due > 0; --due) {
    // Taken off the queue before the call, because a handler may add to the queue while it runs.
    const auto deliver = std::move(m_Queue.front());
    m_Queue.pop_front();
    deliver();
  }
}

}  // namespace Framework
