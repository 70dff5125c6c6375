#pragma once

#include <concepts>
#include <deque>
#include <functional>
#include <map>
#include <utility>

#include "platform/engine/scene/Signal.h"
#include "platform/framework/core/FrameworkModule.h"
#include "platform/framework/core/PoolEventArgs.h"

namespace Framework {

/// Queues notifications and delivers them, in the order fired, first thing in the next frame.
class EventPool : public FrameworkModule {
 public:
  EventPool() : FrameworkModule(ModuleOrder::Events) {}

  /// Calls `handler(const TArgs&)` for each record of exactly that type, until the connection is dropped.
  template <std::derived_from<PoolEventArgs> TArgs>
  [[nodiscard]] Engine::Connection Subscribe(std::function<void(const TArgs&)> handler) {
    return m_Channels[EventIdOf<TArgs>()].Connect([handler = std::move(handler)](const PoolEventArgs& args) {
      handler(static_cast<const TArgs&>(args));
    });
  }

  /// A record fired from a handler waits for the following frame.
  template <std::derived_from<PoolEventArgs> TArgs>
  void Fire(std::any sender, TArgs args) {
    args.Sender = std::move(sender);
    m_Queue.emplace_back([this, args = std::move(args)] { m_Channels[EventIdOf<TArgs>()].Emit(args); });
  }

 private:
  void Update(float elapseSeconds, float realElapseSeconds) override;

  std::map<int, Engine::Signal<const PoolEventArgs&>> m_Channels;
  std::deque<std::function<void()>> m_Queue;
};

}  // namespace Framework
