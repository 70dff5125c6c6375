#include "ui/core/UGui.h"

#include "foundation/startup/GameEntry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/widgets/Canvas.h"
#include "platform/framework/form/FormManager.h"

using Engine::Canvas;

namespace {

constexpr int OrdersPerGroup = 10000;

}  // namespace

void UGui::CloseUI() {
  GameEntry::UI().CloseUIForm(*this);
}

void UGui::OnInit(const Framework::UserData&) {
  Canvas& canvas = Object().GetOrAdd<Canvas>();
  canvas.SetOverridesSorting(true);
  m_OriginalDepth = canvas.SortingOrder();
}

void UGui::OnDepthChanged(int uiGroupDepth, int) {
  for (Canvas* canvas : Object().AllBelow<Canvas>()) {
    canvas->SetSortingOrder(m_OriginalDepth + uiGroupDepth * OrdersPerGroup);
  }
}
