/*
 * Gives forms their closing, their slide-in start points and their sorting. OnInit stores the
 * template's order, and OnDepthChanged later builds each canvas order from it.
 */
#include "ui/core/UGui.h"

#include "foundation/startup/GameEntry.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/widgets/Canvas.h"
#include "platform/framework/core/EventPool.h"
#include "platform/framework/form/FormManager.h"
#include "ui/core/forms/UIExtension.h"

using Engine::Canvas;

void UGui::Declare(Engine::Fields& fields) {
  fields.Operation("CloseUI", this, &UGui::CloseUI);
}

void UGui::CloseUI() {
  GameEntry::UI().CloseUIForm(*this);
}

Engine::Vec3 UGui::InitPoint(Direction direction, float offset) {
  const Engine::Vec2 screen = Engine::World::Current().ScreenSize();
  // Halved as whole numbers: a width of 1081 gives 540, so with offset 100 a form from the left
  // starts at x -640.
  const float halfWidth = static_cast<float>(static_cast<int>(screen.x) / 2);
  const float halfHeight = static_cast<float>(static_cast<int>(screen.y) / 2);
  switch (direction) {
    case Direction::top:
      return {0, halfHeight + offset, 0};
    case Direction::bottom:
      return {0, -halfHeight - offset, 0};
    case Direction::left:
      return {-halfWidth - offset, 0, 0};
    case Direction::right:
      return {halfWidth + offset, 0, 0};
    default:
      return {0, 0, 0};
  }
}

void UGui::OnInit(const Framework::UserData&) {
  Event = Framework::FrameworkComponent::Find<Framework::EventPool>();
  UI = Framework::FrameworkComponent::Find<Framework::FormManager>();
  Canvas& canvas = Object().GetOrAdd<Canvas>();
  canvas.SetOverridesSorting(true);
  cachedCanvas = &canvas;
  // Must be read before OnDepthChanged overwrites the canvas order, or the group's share would be
  // counted twice.
  m_OriginalDepth = canvas.SortingOrder();
}

bool UGui::IsPopup() const {
  const std::string& tag = Object().Tag();
  return tag != UIExtension::Tag_Static && tag != UIExtension::Tag_Screen;
}

void UGui::OnDepthChanged(int uiGroupDepth, int) {
  // With template order 5 in group 2, a popup gets 5 + 1000 + 20000 = 21005 and a full screen
  // 20005.
  const int order = m_OriginalDepth + (IsPopup() ? PopupLayer : 0) + uiGroupDepth * OrdersPerGroup;
  for (Canvas* canvas : Object().AllBelow<Canvas>()) canvas->SetSortingOrder(order);
}
