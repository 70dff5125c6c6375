/*
 * Ties components for pointer input, controls and layouts to text names, in a registry that the
 * caller owns and passes in.
 */
#include "platform/engine/input/InputComponents.h"

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/input/BoxCollider.h"
#include "platform/engine/input/FingerGestures.h"
#include "platform/engine/input/PanZoomCamera.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/EventTrigger.h"
#include "platform/engine/widgets/Layout.h"
#include "platform/engine/widgets/ScrollView.h"
#include "platform/engine/widgets/Slider.h"

namespace Engine {

void RegisterInputComponents(ComponentRegistry& registry) {
  // The name is a separate string, so renaming a C++ class leaves it as it was, while changing the
  // string changes the name that the registry is given.
  registry.Add<BoxCollider>("BoxCollider");
  registry.Add<PanZoomCamera>("PanZoomCamera");
  registry.Add<FingerCameraMove>("FingerCameraMove");
  registry.Add<FingerCameraZoom>("FingerCameraZoom");
  registry.Add<FingerTap>("FingerTap");
  registry.Add<Button>("Button");
  registry.Add<EventTrigger>("EventTrigger");
  registry.Add<Slider>("Slider");
  registry.Add<ScrollView>("ScrollView");
  registry.Add<RowLayout>("RowLayout");
  registry.Add<ColumnLayout>("ColumnLayout");
  registry.Add<GridLayout>("GridLayout");
  registry.Add<FitGraphic>("FitGraphic");
}

}  // namespace Engine
