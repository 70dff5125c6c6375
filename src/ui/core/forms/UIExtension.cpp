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

/// Where a fade that began at `start` stands after `elapsed` of `duration` seconds.
float FadeStep(float start, float target, float elapsed, float duration) {
  return glm::mix(start, target, glm::clamp(elapsed / duration, 0.0f, 1.0f));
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
  const float start = canvasGroup->Alpha();
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Engine::World::Current().FrameTime();
    canvasGroup->SetAlpha(FadeStep(start, alpha, elapsed, duration));
    co_await Engine::EndOfFrame();
    if (!canvasGroup) co_return;
  }
  canvasGroup->SetAlpha(alpha);
}

Engine::Routine SmoothValue(Engine::Handle<Engine::Slider> slider, float value, float duration) {
  if (!slider) co_return;
  const float start = slider->Value();
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Engine::World::Current().FrameTime();
    slider->SetValue(FadeStep(start, value, elapsed, duration));
    co_await Engine::EndOfFrame();
    if (!slider) co_return;
  }
  slider->SetValue(value);
}

}  // namespace UIExtension
