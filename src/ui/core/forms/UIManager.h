#pragma once

#include <vector>

namespace Framework {
class FormBehaviour;
}

/// Whether the island's main screen is what the player sees.
namespace UIManager {

inline constexpr auto GuideAssetName = "Assets/GameMain/UI/UI_Guide/UI_Guide.prefab";

/// True when no form other than the HUD and the guide is visible, and none is loading. Runs every frame, and
/// allocates nothing once its list has grown.
bool MainTop();
/// Calls the `CloseUI` hook of the newest loaded form, when more than one is loaded.
bool CloseTopUI();

}  // namespace UIManager
