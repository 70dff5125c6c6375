#pragma once

#include "platform/engine/assets/ComponentRegistry.h"

namespace Framework {

/// Lets the launch scene name the framework's components, each by its class name.
void RegisterFrameworkComponents(Engine::ComponentRegistry& registry);

}  // namespace Framework
