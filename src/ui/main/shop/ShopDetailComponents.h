#pragma once

namespace Engine {
class ComponentRegistry;
}

/// Lets templates name the shop detail screen, its sections and the info dialog.
void RegisterShopDetailComponents(Engine::ComponentRegistry& registry);
