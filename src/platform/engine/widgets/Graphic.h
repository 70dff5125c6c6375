#pragma once

#include "platform/engine/render/DrawList.h"
#include "platform/engine/scene/SceneBehaviour.h"

namespace Engine {

/// A behaviour that lets the pointer through parts of the graphics on its object and below it.
class RaycastFilter {
 public:
  /// Asked only while the behaviour is enabled. False lets the pointer pass.
  virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
  /// True makes the graphic on its own object stop only other widgets: a press on it goes to the island.
  virtual bool LetsIslandThrough() const { return false; }

 protected:
  ~RaycastFilter() = default;
};

/// A widget that shows something in its object's rectangle, under a canvas.
/// Its mesh is built when it is first needed after a change; moving, scaling and tinting are not changes.
class Graphic : public SceneBehaviour, public Tinted {
 public:
  void Declare(Fields& fields) override;

  Color Tint() const override { return m_Tint; }
  void SetTint(Color tint) override { m_Tint = tint; }

  /// Whether the rectangle stops the pointer. At first images do and texts do not.
  bool TakesPointer() const { return m_TakesPointer; }
  void SetTakesPointer(bool takesPointer) { m_TakesPointer = takesPointer; }

  const Stencil& Masking() const { return m_Masking; }
  void SetMasking(const Stencil& masking) { m_Masking = masking; }

  /// The size that a layout should give it when it may be `width` wide.
  virtual Vec2 PreferredSize(float width) const;

  /// The render texture that its quads show in place of their pictures, if any.
  virtual const RenderTexture* ShownTexture() const { return nullptr; }

  /// Up to date, with the mesh effects of its object applied.
  const QuadMesh& Mesh();
  void InvalidateMesh() { m_MeshIsValid = false; }

 protected:
  /// Fills an empty mesh for the rectangle, which is measured from the pivot. By default one plain quad.
  virtual void BuildMesh(const Rect& box, QuadMesh& mesh);

  /// Sets a member on which the mesh depends.
  template <class T>
  void Change(T& member, const T& value) {
    if (member == value) return;
    member = value;
    InvalidateMesh();
  }

 private:
  Color m_Tint;
  Stencil m_Masking;
  QuadMesh m_Mesh;
  Rect m_MeshBox{};
  bool m_MeshIsValid = false;
  bool m_TakesPointer = true;
};

}  // namespace Engine
