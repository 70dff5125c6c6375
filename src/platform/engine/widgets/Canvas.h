#pragma once

#include <vector>

#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/SceneBehaviour.h"

namespace Engine {

class DrawList;
class Graphic;

/// Shows the graphics on its object and below it, parents under children and earlier children under later.
/// A canvas without a rectangle fills the screen. One inside another is drawn in its place in the tree,
/// unless it overrides the sorting; higher orders lie on top, and equal ones follow the tree.
class Canvas : public SceneBehaviour {
 public:
  void Declare(Fields& fields) override;

  int SortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order) { m_SortingOrder = order; }

  bool OverridesSorting() const { return m_OverridesSorting; }
  void SetOverridesSorting(bool overrides) { m_OverridesSorting = overrides; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int m_SortingOrder = 0;
  bool m_OverridesSorting = false;
};

/// Adds every graphic that the current world shows to the list, bottom first, in screen units.
void ListWidgets(DrawList& list);

/// Every graphic that the current world shows, bottom first: the order of painting and of the pointer.
std::vector<Graphic*> StackedGraphics();

/// The sorting order that graphics on the object would draw at: that of the nearest canvas at or above it
/// that overrides the sorting, or else of its outermost canvas; 0 outside every canvas.
int SortingOrderAt(const SceneObject& object);

/// The topmost graphic that takes the pointer at that point, or null.
Graphic* TopGraphicAt(Vec2 screenPoint);

}  // namespace Engine
