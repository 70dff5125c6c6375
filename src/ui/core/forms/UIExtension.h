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
struct DialogParams;

/// The ids of the form table that the game does not load; see the id-based openers.
enum class UIFormId { Undefined = 0, UI_Main = 100, MenuForm = 101, SettingForm = 102 };

/// The game's operations on the form manager: its openers, popups and fades.
namespace UIExtension {

inline constexpr auto UIMainAssetName = "Assets/GameMain/UI/UI_Main/prefab/UI_Main.prefab";
inline constexpr auto Tag_Static = "UI_Static";
/// A full screen: counted among the popups, but drawn below them.
inline constexpr auto Tag_Screen = "UI_Screen";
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

/// Openers by row of the form table. Without the row: a warning and no id. A form that allows one instance is
/// not opened again while it is loading or open.
std::optional<int> OpenUIForm(Framework::FormManager& uiComponent, int uiFormId,
                              Framework::UserData userData = {});
std::optional<int> OpenUIForm(Framework::FormManager& uiComponent, UIFormId uiFormId,
                              Framework::UserData userData = {});
/// An empty group name looks in every group; a group that does not exist has none.
bool HasUIForm(Framework::FormManager& uiComponent, int uiFormId, std::string_view uiGroupName = {});
bool HasUIForm(Framework::FormManager& uiComponent, UIFormId uiFormId, std::string_view uiGroupName = {});
UGuiForm* GetUIForm(Framework::FormManager& uiComponent, int uiFormId, std::string_view uiGroupName = {});
UGuiForm* GetUIForm(Framework::FormManager& uiComponent, UIFormId uiFormId,
                    std::string_view uiGroupName = {});
/// Does nothing: the game has no message dialog.
inline void OpenDialog(Framework::FormManager& /*uiComponent*/, const DialogParams& /*dialogParams*/) {}
/// Not available on any platform of the game: always throws.
[[noreturn]] void OpenNativeDialog(const DialogParams& dialogParams);

/// Step once at the end of every frame, and end exactly at the target however far the last frame overshoots.
Engine::Routine FadeToAlpha(Engine::Handle<Engine::CanvasGroup> canvasGroup, float alpha, float duration);
Engine::Routine SmoothValue(Engine::Handle<Engine::Slider> slider, float value, float duration);

}  // namespace UIExtension
