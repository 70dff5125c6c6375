#include "ui/core/CoreComponents.h"

#include "platform/engine/assets/ComponentRegistry.h"
#include "ui/core/components/UIButtonTabController.h"
#include "ui/core/flights/Confetti.h"
#include "ui/core/flights/IconFlight.h"
#include "ui/core/flights/Pulses.h"
#include "ui/core/forms/CanvasHelper.h"
#include "ui/core/forms/UGuiGroupHelper.h"
#include "ui/core/localization/UILoadSprite.h"
#include "ui/core/localization/UILocalization.h"
#include "ui/core/localization/UILocalizationSprite.h"
#include "ui/core/localization/UITextSpacing.h"
#include "ui/core/widgets/UIButton.h"
#include "ui/core/widgets/UISound.h"

void RegisterCoreComponents(Engine::ComponentRegistry& registry) {
  using namespace Orvel::Components::UI;
  registry.Add<UIButton>("UIButton");
  registry.Add<UISound>("UISound");
  registry.Add<UIButtonTabController>("UIButtonTabController");
  registry.Add<CanvasHelper>("CanvasHelper");
  registry.Add<UGuiGroupHelper>("UGuiGroupHelper");
  registry.Add<UIPools>("UIPools");
  registry.Add<Animation_money>("Animation_money");
  registry.Add<Animation_jintiao>("Animation_jintiao");
  registry.Add<Animation_box>("Animation_box");
  registry.Add<Animation_magic>("Animation_magic");
  registry.Add<Eff_caidai>("Eff_caidai");
  registry.Add<Animation_caidai>("Animation_caidai");
  registry.Add<Animation_light>("Animation_light");
  registry.Add<Animation_scale>("Animation_scale");
  registry.Add<Animation_manager>("Animation_manager");
  registry.Add<Animation_show>("Animation_show");
  registry.Add<Animation_Random>("Animation_Random");
  registry.Add<UILoadSprite>("UILoadSprite");
  registry.Add<UILocalization>("UILocalization");
  registry.Add<UILocalizationSprite>("UILocalizationSprite");
  registry.Add<UITextSpacing>("UITextSpacing");
}
