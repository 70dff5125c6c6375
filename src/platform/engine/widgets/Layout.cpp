/*
 * Sizes and places widgets each time the world signals LayingOut. Only a layout whose parent has
 * no running layout answers the signal; it first takes the running layouts on its direct children
 * through Apply, then arranges itself. A group measures its children as one block, may fit its own
 * size to that block, aligns it in the padded room and lets the subclass fill it. Sizes therefore
 * settle from the inside outward before any parent relies on them.
 */
#include "platform/engine/widgets/Layout.h"

#include <algorithm>

#include "platform/engine/assets/Fields.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/widgets/Graphic.h"

namespace Engine {
namespace {

/// Smaller differences are rounding, and not worth working out again where everything below lies.
constexpr float Tolerance = 0.01f;

Layout* RunningLayout(const SceneObject* object) {
  Layout* layout = object ? object->Get<Layout>() : nullptr;
  return layout && layout->IsRunning() ? layout : nullptr;
}

void Resize(SceneObject& widget, Vec2 size) {
  if (glm::distance(widget.Size(), size) > Tolerance) widget.SetSize(size);
}

}  // namespace

void Layout::Apply() {
  for (const auto& child : Object().Children()) {
    if (Layout* inner = RunningLayout(child.get())) inner->Apply();
  }
  Arrange();
}

void Layout::OnEnable() {
  m_LayingOut = World::Current().LayingOut.Connect([this] {
    // A parent's layout will call Apply on this one, so answering here as well would do the work
    // twice.
    if (!RunningLayout(Object().Parent())) Apply();
  });
}

void FitGraphic::Declare(Fields& fields) {
  fields.Field("width", m_Width);
  fields.Field("height", m_Height);
}

void FitGraphic::Arrange() {
  const auto* graphic = Object().Get<Graphic>();
  if (!graphic) return;
  const Vec2 size = Object().Size();
  // When the width is to be fitted, the graphic is offered unlimited room, so the present width
  // cannot hold it back. Otherwise the height follows from the present width.
  const Vec2 preferred = graphic->PreferredSize(m_Width ? std::numeric_limits<float>::max() : size.x);
  Resize(Object(), {m_Width ? preferred.x : size.x, m_Height ? preferred.y : size.y});
}

void GroupLayout::Declare(Fields& fields) {
  fields.Field("spacing", m_Spacing);
  fields.Field("padding", m_Padding);
  fields.Field("align", m_Align);
  fields.Field("fit", m_Fit);
}

Rect GroupLayout::Room() const {
  const Rect box = Object().LocalRect();
  return {box.min + Vec2(m_Padding.x, m_Padding.y), box.max - Vec2(m_Padding.z, m_Padding.w)};
}

void GroupLayout::PutCorner(SceneObject& child, Vec2 lowerLeft) {
  // The child's lower left corner in its parent is its position plus the minimum of its own
  // rectangle. The difference is added to the anchored position, so anchors and pivot can stay as
  // they are.
  const Vec2 error = lowerLeft - child.LocalRect().min - Vec2(child.LocalPosition());
  if (glm::length(error) > Tolerance) child.SetAnchoredPosition(child.AnchoredPosition() + error);
}

void GroupLayout::Arrange() {
  m_Children.clear();
  for (const auto& child : Object().Children()) {
    if (child->ActiveInTree()) m_Children.push_back(child.get());
  }
  // No children means no block; BlockSize would count one spacing too few or divide a count of
  // minus one.
  const Vec2 block = m_Children.empty() ? Vec2(0) : BlockSize(m_Children);
  if (m_Fit) {
    Vec2 size = Object().Size();
    // Adds what the block lacks. A size of 100 with 20 of padding has 80 of room, so a block of
    // 120 makes it 140. The other axis stays, and with it the width from which a grid counts its
    // columns.
    size[m_Growth] += block[m_Growth] - Room().Size()[m_Growth];
    Resize(Object(), size);
  }
  // Measured again, since the resize may have changed it.
  const Rect room = Room();
  const Vec2 corner = room.min + (room.Size() - block) * m_Align;
  Fill({corner, corner + block}, m_Children);
}

Vec2 LineLayout::BlockSize(Widgets children) const {
  const int along = m_Growth, across = 1 - m_Growth;
  Vec2 block{0};
  // Starts one spacing short because each child adds one. Three children of 50 with spacing 10
  // give -10 + 180 = 170.
  block[along] = -m_Spacing[along];
  for (const SceneObject* child : children) {
    block[along] += child->Size()[along] + m_Spacing[along];
    block[across] = std::max(block[across], child->Size()[across]);
  }
  return block;
}

void LineLayout::Fill(const Rect& block, Widgets children) const {
  float used = 0;
  for (SceneObject* child : children) {
    const Vec2 size = child->Size();
    const Vec2 aligned = block.min + (block.Size() - size) * m_Align;
    // A row runs rightward from the left edge; a column runs down from the top, so the child's own
    // height is taken off to reach its lower corner.
    PutCorner(*child, m_Growth == X ? Vec2(block.min.x + used, aligned.y)
                                    : Vec2(aligned.x, block.max.y - used - size.y));
    used += size[m_Growth] + m_Spacing[m_Growth];
  }
}

void GridLayout::Declare(Fields& fields) {
  GroupLayout::Declare(fields);
  fields.Required("cell", m_Cell);
  fields.Field("columns", m_Columns);
}

Vec2 GridLayout::BlockSize(Widgets children) const {
  // Rounds up: 7 children in 3 columns give 6 / 3 + 1 = 3 rows. Needs at least one child.
  const int columns = ColumnCount(), rows = (static_cast<int>(children.size()) - 1) / columns + 1;
  return Vec2(columns, rows) * (m_Cell + m_Spacing) - m_Spacing;
}

void GridLayout::Fill(const Rect& block, Widgets children) const {
  const int columns = ColumnCount();
  const Vec2 first(block.min.x, block.max.y - m_Cell.y);
  for (int index = 0; SceneObject * child : children) {
    // Must precede PutCorner, which reads the child's rectangle.
    Resize(*child, m_Cell);
    PutCorner(*child, first + Vec2(index % columns, -(index / columns)) * (m_Cell + m_Spacing));
    ++index;
  }
}

int GridLayout::ColumnCount() const {
  if (m_Columns > 0) return m_Columns;
  // A row of n cells has n - 1 spacings, so one spacing is added to the room. With cells of 100
  // and spacing 10, a room of 320 gives 330 / 110 = 3. The tolerance keeps an exact fit from
  // losing a column to rounding.
  return std::max(1, Saturate((Room().Size().x + m_Spacing.x + Tolerance) / (m_Cell.x + m_Spacing.x)));
}

}  // namespace Engine
