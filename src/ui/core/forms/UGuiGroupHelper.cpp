/*
 * Stores the depth and writes it to the canvas from both SetDepth and OnStart, so a depth set
 * before the start is kept; depth 2 gives sorting order 20000.
 */
#include "ui/core/forms/UGuiGroupHelper.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/widgets/Canvas.h"

void UGuiGroupHelper::SetDepth(int depth) {
  m_Depth = depth;
  Apply();
}

void UGuiGroupHelper::OnCreate() {
  m_CachedCanvas = Object().GetOrAdd<Engine::Canvas>();
}

void UGuiGroupHelper::OnStart() {
  Apply();
  Object().Stretch();
}

void UGuiGroupHelper::Apply() {
  // SetDepth may run before OnCreate has fetched the canvas.
  if (!m_CachedCanvas) m_CachedCanvas = Object().GetOrAdd<Engine::Canvas>();
  m_CachedCanvas->SetOverridesSorting(true);
  m_CachedCanvas->SetSortingOrder(m_Depth * DepthFactor);
}
