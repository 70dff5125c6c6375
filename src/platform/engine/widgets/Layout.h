#pragma once

#include <span>

#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/SceneBehaviour.h"
#include "platform/engine/scene/Signal.h"

namespace Engine {

/// Keeps widgets in place: it acts before every frame is drawn, after the layouts on its object's children.
class Layout : public SceneBehaviour {
 public:
  /// Acts now, for a caller that needs the places before the frame ends.
  void Apply();

 protected:
  virtual void Arrange() = 0;

 private:
  void OnEnable() override;
  void OnDisable() override { m_LayingOut.Disconnect(); }

  Connection m_LayingOut;
};

/// Gives its object the size that the graphic on it prefers, such as that of a text.
class FitGraphic : public Layout {
 public:
  void Declare(Fields& fields) override;

 private:
  void Arrange() override;

  bool m_Width = true, m_Height = true;
};

/// Places its object's active children as one block, from the top left. Their scales do not count.
class GroupLayout : public Layout {
 public:
  void Declare(Fields& fields) override;

 protected:
  using Widgets = std::span<SceneObject* const>;
  static constexpr int X = 0, Y = 1;

  /// `growth` is the axis along which more children make the block longer.
  explicit GroupLayout(int growth) : m_Growth(growth), m_Align(0.5f, growth == Y ? 1 : 0.5f) {}

  virtual Vec2 BlockSize(Widgets children) const = 0;
  virtual void Fill(const Rect& block, Widgets children) const = 0;

  /// The object's rectangle less the padding.
  Rect Room() const;
  static void PutCorner(SceneObject& child, Vec2 lowerLeft);

  const int m_Growth;
  Vec2 m_Align;
  Vec2 m_Spacing{0};

 private:
  void Arrange() final;

  /// Left, bottom, right, top.
  Vec4 m_Padding{0};
  bool m_Fit = false;
  std::vector<SceneObject*> m_Children;
};

/// Children one after the other, each at its own size.
class LineLayout : public GroupLayout {
 protected:
  using GroupLayout::GroupLayout;

 private:
  Vec2 BlockSize(Widgets children) const override;
  void Fill(const Rect& block, Widgets children) const override;
};

class RowLayout : public LineLayout {
 public:
  RowLayout() : LineLayout(X) {}
};

class ColumnLayout : public LineLayout {
 public:
  ColumnLayout() : LineLayout(Y) {}
};

/// Children in rows of equal cells, each sized to its cell.
class GridLayout : public GroupLayout {
 public:
  GridLayout() : GroupLayout(Y) {}
  void Declare(Fields& fields) override;

 private:
  Vec2 BlockSize(Widgets children) const override;
  void Fill(const Rect& block, Widgets children) const override;
  int ColumnCount() const;

  Vec2 m_Cell{100};
  /// 0 for as many as fit.
  int m_Columns = 0;
};

}  // namespace Engine
