/*
 * Fills the registry with the interface components, each under the text by which templates refer
 * to it. It keeps no state of its own and only passes types and names to the registry it is given.
 * Each name repeats its class name, but the two are not linked: renaming a class leaves the text
 * as it was, and changing the text cuts off the templates that use it.
 */
#include "ui/core/CoreComponents.h"

#include "platform/engine/assets/ComponentRegistry.h"
#include "ui/core/UGui.h"
#include "ui/core/components/HoleMask.h"
#include "ui/core/components/UIButtonPressTrigger.h"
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
#include "ui/core/previews/Previews.h"
#include "ui/core/richtext/EmojiText.h"
#include "ui/core/widgets/DummyImage.h"
#include "ui/core/widgets/UIButton.h"
#include "ui/core/widgets/UIButtonCurrencyEnoughState.h"
#include "ui/core/widgets/UISound.h"
#include "ui/core/widgets/UITimeCountDown.h"

// A new component needs a line here and its header above. Several types, such as UIPools and
// UIElement, have no header named after them and arrive through one that groups them.
void RegisterCoreComponents(Engine::ComponentRegistry& registry) {
  using namespace Orvel::Components;
  using namespace Orvel::Components::UI;
  // Forms. A form whose only logic is its way out can use the bare base.
  registry.Add<UGui>("UGui");
  registry.Add<CanvasHelper>("CanvasHelper");
  registry.Add<UGuiGroupHelper>("UGuiGroupHelper");
  // Reward icons and pulses.
  registry.Add<UIPools>("UIPools");
  registry.Add<Animation_money>("Animation_money");
  registry.Add<Animation_jintiao>("Animation_jintiao");
  registry.Add<Animation_box>("Animation_box");
  registry.Add<Animation_magic>("Animation_magic");
  // A type of its own beside Animation_caidai below; the names are close, but a template gets the
  // one it spells out.
  registry.Add<Eff_caidai>("Eff_caidai");
  registry.Add<Animation_caidai>("Animation_caidai");
  registry.Add<Animation_light>("Animation_light");
  registry.Add<Animation_scale>("Animation_scale");
  registry.Add<Animation_manager>("Animation_manager");
  registry.Add<Animation_show>("Animation_show");
  registry.Add<Animation_Random>("Animation_Random");
  // Texts and pictures.
  registry.Add<UILoadSprite>("UILoadSprite");
  registry.Add<UILocalization>("UILocalization");
  registry.Add<UILocalizationSprite>("UILocalizationSprite");
  registry.Add<UITextSpacing>("UITextSpacing");
  registry.Add<EmojiText>("EmojiText");
  // Widgets.
  registry.Add<UIButton>("UIButton");
  registry.Add<UISound>("UISound");
  registry.Add<UIButtonCurrencyEnoughState>("UIButtonCurrencyEnoughState");
  registry.Add<UITimeCountDown>("UITimeCountDown");
  registry.Add<UIElement>("UIElement");
  registry.Add<DummyImage>("DummyImage");
  registry.Add<UIShining>("UIShining");
  registry.Add<UIBubble>("UIBubble");
  registry.Add<UIBaoxiang>("UIBaoxiang");
  registry.Add<UIDianzhang>("UIDianzhang");
  // UIGuideMask refers to one of these through its "holeMask" field and keeps its list of holes in
  // it.
  registry.Add<HoleMask>("HoleMask");
  registry.Add<UIButtonPressTrigger>("UIButtonPressTrigger");
  registry.Add<UIButtonTabController>("UIButtonTabController");
  registry.Add<UICameraRenderImage>("UICameraRenderImage");
  registry.Add<UIGFComponent>("UIGFComponent");
}
