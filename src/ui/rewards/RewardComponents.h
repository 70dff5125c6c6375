#pragma once

namespace Engine {
class ComponentRegistry;
}

/// The reward popup, the card screens and the keeper screens, for templates.
void RegisterRewardComponents(Engine::ComponentRegistry& registry);
