/*
 * Gives a graphic its authored settings and its mesh. Mesh builds on demand: BuildMesh lays down
 * the quads, by default one that fills the box, then the running effects on the object modify them
 * in behaviour order.
 */
#include "platform/engine/widgets/Graphic.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/widgets/MeshEffect.h"

namespace Engine {

void Graphic::Declare(Fields& fields) {
  using enum Stencil::Test;
  fields.Field("color", m_Tint);
  fields.Field("takesPointer", m_TakesPointer);
  fields.Each("Stencil", [&](Fields& stencil) {
    stencil.Required("reference", m_Masking.reference);
    stencil.Choice(
        "test", m_Masking.test,
        {{"always", Always}, {"equal", Equal}, {"notEqual", NotEqual}, {"less", Less}, {"greater", Greater}});
    stencil.Field("writes", m_Masking.writes);
    stencil.Field("drawsColor", m_Masking.drawsColor);
  });
}

Vec2 Graphic::PreferredSize(float /*width*/) const {
  return Object().Size();
}

const QuadMesh& Graphic::Mesh() {
  const Rect box = Object().LocalRect();
  // The box is compared on each call, so resizing rebuilds by itself; any other change that
  // affects the mesh must clear m_MeshIsValid.
  if (m_MeshIsValid && box == m_MeshBox) return m_Mesh;

  // The mesh is reused and BuildMesh appends, so old quads must go first.
  m_Mesh.quads.clear();
  m_Mesh.magnification = 1;
  BuildMesh(box, m_Mesh);
  for (const auto& behaviour : Object().Behaviours()) {
    auto* effect = dynamic_cast<MeshEffect*>(behaviour.get());
    if (effect && effect->IsRunning()) effect->ModifyMesh(m_Mesh);
  }
  m_MeshBox = box;
  m_MeshIsValid = true;
  return m_Mesh;
}

void Graphic::BuildMesh(const Rect& box, QuadMesh& mesh) {
  mesh.quads.push_back(Quad::Between(box.min, box.max));
}

}  // namespace Engine
