#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/routine/Routine.h"
#include "platform/engine/scene/Handle.h"
#include "platform/framework/core/UserData.h"

namespace Engine {
class CanvasGroup;
class Slider;
}  // namespace Engine
namespace Framework {
class FormBehaviour;
class FormManager;
}  // namespace Framework
class UGuiForm;

/// The game's operations on the form manager: its openers, popups and fades.
namespace UIExtension {

inline constexpr auto UIMainAssetName = "Assets/GameMain/UI/UI_Main/prefab/UI_Main.prefab";
inline constexpr auto Tag_Static = "UI_Static";
inline constexpr auto ShopAssetName = "Assets/GameMain/UI/UI_Shop/prefab/UI_Shop.prefab";
inline constexpr auto RewardAssetName = "Assets/GameMain/UI/UI_Reward/UI_Reward.prefab";

/// Both return the serial id; the form opens on a later frame.
std::optional<int> OpenShop(Framework::FormManager& uiComponent, Framework::UserData userData = {});
std::optional<int> ShowReward(Framework::FormManager& uiComponent, Framework::UserData rewardData);

/// The loaded forms that count as popups: neither tagged "UI_Static" nor, when asked, hidden. Logs one line
/// for every loaded form.
std::vector<Framework::FormBehaviour*> GetAllPopup(Framework::FormManager& uiComponent, bool ignoreInvisible);
/// Closes them through the manager, so that none of their `CloseUI` hooks runs.
void CloseAllPopup(Framework::FormManager& uiComponent);
void CloseUIForm(Framework::FormManager& uiComponent, UGuiForm& uiForm);
void CloseUIForm(UGuiForm& uiForm);

/// Step once at the end of every frame, and end exactly at the target however far the last frame overshoots.
Engine::Routine FadeToAlpha(Engine::Handle<Engine::CanvasGroup> canvasGroup, float alpha, float duration);
Engine::Routine SmoothValue(Engine::Handle<Engine::Slider> slider, float value, float duration);

}  // namespace UIExtension
