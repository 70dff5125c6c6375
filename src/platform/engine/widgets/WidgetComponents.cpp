/*
 * Enters the widget classes in a component registry. Each name is a literal that equals the class
 * name, so renaming a class leaves its registered name as it was until the literal is changed too.
 */
#include "platform/engine/widgets/WidgetComponents.h"

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/widgets/Canvas.h"
#include "platform/engine/widgets/CanvasGroup.h"
#include "platform/engine/widgets/Clip.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/RawImage.h"
#include "platform/engine/widgets/Text.h"

namespace Engine {

void RegisterWidgetComponents(ComponentRegistry& registry) {
  registry.Add<Canvas>("Canvas");
  registry.Add<CanvasGroup>("CanvasGroup");
  registry.Add<Clip>("Clip");
  registry.Add<Image>("Image");
  registry.Add<RawImage>("RawImage");
  registry.Add<Text>("Text");
}

}  // namespace Engine
