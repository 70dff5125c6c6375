#pragma once

#include <memory>

#include "platform/engine/scene/World.h"

namespace Services {

/// Holds the world's one `Interface`, a `Local` one until another is installed.
template <class Interface, class Local>
struct ServiceSlot {
  std::unique_ptr<Interface> service = std::make_unique<Local>();

  static Interface& Get() { return *Engine::World::Current().Service<ServiceSlot>().service; }
  static void Install(std::unique_ptr<Interface> other) {
    Engine::World::Current().Service<ServiceSlot>().service = std::move(other);
  }
};

}  // namespace Services
