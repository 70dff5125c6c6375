/*
 * Turns form ids and fixed asset names into calls on the form manager, and runs timed changes of
 * widget values. Id-based calls look up a table row, build the asset path from it and then ask the
 * manager by path. The shop and reward openers skip the table and pass their path directly. Popups
 * are gathered by filtering the manager's loaded forms, and both fades share one coroutine
 * template.
 */
#include "ui/core/forms/UIExtension.h"

#include <glm/common.hpp>

#include <stdexcept>

#include "foundation/tables/DRUIForm.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/widgets/CanvasGroup.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/data/DataTableStore.h"
#include "platform/framework/form/FormManager.h"
#include "platform/framework/text/Format.h"
#include "ui/core/forms/UGuiForm.h"

namespace UIExtension {
namespace {

using Framework::FormBehaviour;
using Framework::FormManager;

constexpr auto PopupGroup = "UIGroup";
constexpr int UIFormPriority = 50;

/// The scratch list that every call refills.
std::vector<FormBehaviour*>& UIFormLoadedList() {
  // The contents last only until the next call of GetAllPopup, so nothing outside that function
  // should hold on to this list.
  static std::vector<FormBehaviour*> forms;
  return forms;
}

/// Takes a value of the target from where it stands to `to`, one step at the end of each frame.
template <class T, float (T::*Get)() const, void (T::*Set)(float)>
Engine::Routine Fade(Engine::Handle<T> target, float to, float duration) {
  // The handle is tested here and again after each wait, because the widget can be destroyed while
  // the routine sleeps.
  if (!target) co_return;
  const float start = (*target.*Get)();
  // With a duration of 0 the loop is skipped, which also avoids dividing by zero, and the last
  // line sets the target at once. Going from 0 to 1 in 0.3 s with frames of 0.2 s writes about
  // 0.67, then clamps 0.4 / 0.3 to 1.
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Engine::World::Current().FrameTime();
    (*target.*Set)(glm::mix(start, to, glm::clamp(elapsed / duration, 0.0f, 1.0f)));
    co_await Engine::EndOfFrame();
    if (!target) co_return;
  }
  (*target.*Set)(to);
}

}  // namespace

namespace {

// Null when there is no table store as well as when the row is missing; callers treat both alike.
const DRUIForm* FormRow(int uiFormId) {
  auto* tables = Framework::FrameworkComponent::Find<Framework::DataTableStore>();
  return tables ? tables->GetDataRow<DRUIForm>(uiFormId) : nullptr;
}

std::string FormAsset(const DRUIForm& row) {
  // The asset name serves as both folder and file: "Foo" gives
  // "Assets/GameMain/UI/Foo/Resources/Foo.prefab".
  return Framework::Format("Assets/GameMain/UI/{0}/Resources/{0}.prefab", row.AssetName());
}

FormBehaviour* FindForm(FormManager& uiComponent, int uiFormId, std::string_view uiGroupName) {
  const DRUIForm* row = FormRow(uiFormId);
  if (!row) return nullptr;
  const std::string asset = FormAsset(*row);
  // Without a group name the manager searches by path alone; with one, only that group is asked.
  if (uiGroupName.empty()) return uiComponent.GetUIForm(asset);
  const Framework::FormGroup* group = uiComponent.GetUIGroup(uiGroupName);
  return group ? group->GetUIForm(asset) : nullptr;
}

}  // namespace

std::optional<int> OpenUIForm(FormManager& uiComponent, int uiFormId, Framework::UserData userData) {
  const DRUIForm* row = FormRow(uiFormId);
  if (!row) {
    Framework::FrameworkLog::Warning("Can not load UI form '{0}' from data table.", uiFormId);
    return std::nullopt;
  }
  const std::string asset = FormAsset(*row);
  // Loading has to be checked too, since a form opens on a later frame and two quick calls would
  // otherwise both find nothing open. This refusal is silent, unlike the missing row, though both
  // return no id.
  if (!row->AllowMultiInstance() && (uiComponent.IsLoadingUIForm(asset) || uiComponent.HasUIForm(asset)))
    return std::nullopt;
  return uiComponent.OpenUIForm(
      {asset, row->UIGroupName(), std::move(userData), UIFormPriority, row->PauseCoveredUIForm()});
}

std::optional<int> OpenUIForm(FormManager& uiComponent, UIFormId uiFormId, Framework::UserData userData) {
  return OpenUIForm(uiComponent, static_cast<int>(uiFormId), std::move(userData));
}

bool HasUIForm(FormManager& uiComponent, int uiFormId, std::string_view uiGroupName) {
  return FindForm(uiComponent, uiFormId, uiGroupName) != nullptr;
}

bool HasUIForm(FormManager& uiComponent, UIFormId uiFormId, std::string_view uiGroupName) {
  return HasUIForm(uiComponent, static_cast<int>(uiFormId), uiGroupName);
}

UGuiForm* GetUIForm(FormManager& uiComponent, int uiFormId, std::string_view uiGroupName) {
  // Null also when the form is loaded but does not derive from UGuiForm, so HasUIForm can be true
  // where this returns null.
  return dynamic_cast<UGuiForm*>(FindForm(uiComponent, uiFormId, uiGroupName));
}

UGuiForm* GetUIForm(FormManager& uiComponent, UIFormId uiFormId, std::string_view uiGroupName) {
  return GetUIForm(uiComponent, static_cast<int>(uiFormId), uiGroupName);
}

void OpenNativeDialog(const DialogParams&) {
  throw std::logic_error("OpenNativeDialog");
}

std::optional<int> OpenShop(FormManager& uiComponent, Framework::UserData userData) {
  // The single-instance rule of OpenUIForm is not applied on this path, nor in ShowReward.
  return uiComponent.OpenUIForm(ShopAssetName, PopupGroup, std::move(userData));
}

std::optional<int> ShowReward(FormManager& uiComponent, Framework::UserData rewardData) {
  return uiComponent.OpenUIForm(RewardAssetName, PopupGroup, std::move(rewardData));
}

std::vector<FormBehaviour*> GetAllPopup(FormManager& uiComponent, bool ignoreInvisible) {
  std::vector<FormBehaviour*>& loaded = UIFormLoadedList();
  uiComponent.GetAllLoadedUIForms(loaded);
  // The result is a list of its own, so a caller can close forms while walking it and a further
  // call does not disturb it.
  std::vector<FormBehaviour*> popups;
  for (FormBehaviour* form : loaded) {
    Framework::FrameworkLog::Info("[GetAllPopup]ignoreInvisible:{0} name:{1} visible:{2}", ignoreInvisible,
                                  form->Object().Name(), form->Visible());
    if (ignoreInvisible && !form->Visible()) continue;
    if (form->Object().Tag() == Tag_Static) continue;
    popups.push_back(form);
  }
  return popups;
}

void CloseAllPopup(FormManager& uiComponent) {
  // Hidden forms are left out and so stay loaded, as do those tagged Tag_Static.
  for (FormBehaviour* form : GetAllPopup(uiComponent, true)) uiComponent.CloseUIForm(*form);
}

void CloseUIForm(FormManager& uiComponent, UGuiForm& uiForm) {
  uiComponent.CloseUIForm(uiForm);
}

void CloseUIForm(UGuiForm& uiForm) {
  // Without a form manager the call has no effect.
  if (auto* forms = Framework::FrameworkComponent::Find<FormManager>()) CloseUIForm(*forms, uiForm);
}

Engine::Routine FadeToAlpha(Engine::Handle<Engine::CanvasGroup> canvasGroup, float alpha, float duration) {
  // The getter and setter are template arguments, so one routine serves both widgets; the getter
  // supplies the starting value.
  return Fade<Engine::CanvasGroup, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha>(
      canvasGroup, alpha, duration);
}

Engine::Routine SmoothValue(Engine::Handle<Engine::Slider> slider, float value, float duration) {
  return Fade<Engine::Slider, &Engine::Slider::Value, &Engine::Slider::SetValue>(slider, value, duration);
}

}  // namespace UIExtension
