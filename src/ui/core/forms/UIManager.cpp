/*
 * Answers from the form manager's list of loaded forms whether anything covers the main screen,
 * and closes the newest form. Both functions refill the same static list, so its contents hold
 * only within one call.
 */
#include "ui/core/forms/UIManager.h"

#include <algorithm>

#include "platform/framework/form/FormManager.h"
#include "ui/core/forms/UIExtension.h"

namespace UIManager {
namespace {

std::vector<Framework::FormBehaviour*>& LoadedForms() {
  static std::vector<Framework::FormBehaviour*> forms;
  return forms;
}

Framework::FormManager* Forms() {
  return Framework::FrameworkComponent::Find<Framework::FormManager>();
}

}  // namespace

bool MainTop() {
  Framework::FormManager* forms = Forms();
  if (!forms) return true;
  // A form still loading counts as covering the screen already.
  if (forms->IsLoadingAnyUIForm()) return false;
  std::vector<Framework::FormBehaviour*>& loaded = LoadedForms();
  forms->GetAllLoadedUIForms(loaded);
  // A lone loaded form is accepted without a look at its name or visibility.
  if (loaded.size() < 2) return true;
  return std::none_of(loaded.begin(), loaded.end(), [](const Framework::FormBehaviour* form) {
    const std::string& asset = form->AssetName();
    return form->Visible() && asset != GuideAssetName && asset != UIExtension::UIMainAssetName;
  });
}

bool CloseTopUI() {
  Framework::FormManager* forms = Forms();
  if (!forms) return false;
  std::vector<Framework::FormBehaviour*>& loaded = LoadedForms();
  forms->GetAllLoadedUIForms(loaded);
  if (loaded.size() > 1) loaded.back()->CloseUI();
  // The result tells only whether a manager exists; it is true even when a single form was left
  // alone.
  return true;
}

}  // namespace UIManager
