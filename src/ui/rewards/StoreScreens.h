#pragma once

namespace Engine {
class ComponentRegistry;
}

/// Names the award, gift, promotion, task, store and simulated-video screens and their parts for templates.
void RegisterStoreScreens(Engine::ComponentRegistry& registry);
