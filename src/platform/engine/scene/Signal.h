#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

/// A subscription that ends when it is dropped. It may outlive its signal.
class [[nodiscard]] Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<bool> connected) : m_Connected(std::move(connected)) {}
  Connection(Connection&&) noexcept = default;
  Connection& operator=(Connection&& other) noexcept {
    Disconnect();
    m_Connected = std::move(other.m_Connected);
    return *this;
  }
  ~Connection() { Disconnect(); }

  void Disconnect() {
    if (auto connected = std::exchange(m_Connected, {}).lock()) *connected = false;
  }

 private:
  std::weak_ptr<bool> m_Connected;
};

/// Handlers called in subscription order. A handler may emit again, unsubscribe anyone or destroy the
/// signal; one added meanwhile waits for the next emission. A copy starts with no handlers.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) { return *this; }
  ~Signal() { Clear(); }

  Connection Connect(std::function<void(Args...)> handler) {
    if (!m_State) m_State = std::make_shared<State>();
    m_State->Sweep();
    const auto& slot = m_State->slots.emplace_back(std::make_shared<Slot>(true, std::move(handler)));
    return Connection(std::shared_ptr<bool>(slot, &slot->connected));
  }

  void Emit(Args... args) const {
    const std::shared_ptr<State> state = m_State;
    if (!state) return;
    const Emission emission(*state);
    for (size_t i = 0, count = state->slots.size(); i < count; ++i) {
      if (Slot& slot = *state->slots[i]; slot.connected) slot.handler(args...);
    }
  }

  void Clear() {
    if (const auto state = std::move(m_State)) {
      for (const auto& slot : state->slots) slot->connected = false;
    }
  }

 private:
  struct Slot {
    bool connected;
    std::function<void(Args...)> handler;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
    int emissions = 0;

    void Sweep() {
      if (emissions == 0) std::erase_if(slots, [](const auto& slot) { return !slot->connected; });
    }
  };
  struct Emission {
    explicit Emission(State& of) : state(of) { ++state.emissions; }
    ~Emission() { --state.emissions; }
    State& state;
  };

  std::shared_ptr<State> m_State;
};

}  // namespace Engine
