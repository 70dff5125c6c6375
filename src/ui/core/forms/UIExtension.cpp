#include "ui/core/forms/UIExtension.h"

#include <glm/common.hpp>

#include "platform/engine/scene/World.h"
#include "platform/engine/widgets/CanvasGroup.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/form/FormManager.h"
#include "ui/core/forms/UGuiForm.h"

namespace UIExtension {
namespace {

using Framework::FormBehaviour;
using Framework::FormManager;

constexpr auto PopupGroup = "UIGroup";

/// The scratch list that every call refills.
std::vector<FormBehaviour*>& LoadedForms() {
  static std::vector<FormBehaviour*> forms;
  return forms;
}

/// Eases a value from where it stands to `target`, stepping at the end of each frame.
template <class Get, class Set>
Engine::Routine Fade(Get get, Set set, float target, float duration) {
  const float start = get();
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Engine::World::Current().FrameTime();
    if (!set(glm::mix(start, target, glm::clamp(elapsed / duration, 0.0f, 1.0f)))) co_return;
    co_await Engine::EndOfFrame();
  }
  set(target);
}

}  // namespace

std::optional<int> OpenShop(FormManager& uiComponent, Framework::UserData userData) {
  return uiComponent.OpenUIForm(ShopAssetName, PopupGroup, std::move(userData));
}

std::optional<int> ShowReward(FormManager& uiComponent, Framework::UserData rewardData) {
  return uiComponent.OpenUIForm(RewardAssetName, PopupGroup, std::move(rewardData));
}

std::vector<FormBehaviour*> GetAllPopup(FormManager& uiComponent, bool ignoreInvisible) {
  std::vector<FormBehaviour*>& loaded = LoadedForms();
  uiComponent.GetAllLoadedUIForms(loaded);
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
  for (FormBehaviour* form : GetAllPopup(uiComponent, true)) uiComponent.CloseUIForm(*form);
}

void CloseUIForm(FormManager& uiComponent, UGuiForm& uiForm) {
  uiComponent.CloseUIForm(uiForm);
}

void CloseUIForm(UGuiForm& uiForm) {
  if (auto* forms = Framework::FrameworkComponent::Find<FormManager>()) CloseUIForm(*forms, uiForm);
}

Engine::Routine FadeToAlpha(Engine::Handle<Engine::CanvasGroup> canvasGroup, float alpha, float duration) {
  if (!canvasGroup) co_return;
  co_await Fade([=] { return canvasGroup->Alpha(); },
                [=](float now) { return canvasGroup && (canvasGroup->SetAlpha(now), true); }, alpha,
                duration);
}

Engine::Routine SmoothValue(Engine::Handle<Engine::Slider> slider, float value, float duration) {
  if (!slider) co_return;
  co_await Fade([=] { return slider->Value(); },
                [=](float now) { return slider && (slider->SetValue(now), true); }, value, duration);
}

}  // namespace UIExtension
