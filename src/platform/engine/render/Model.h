#pragma once

#include "platform/engine/render/Material.h"
#include "platform/engine/render/Mesh.h"
#include "platform/engine/scene/SceneBehaviour.h"

#include <memory>

namespace Engine {

/// Shows the shapes nested in its template element as one mesh, which all models of the same shapes share.
class Model : public SceneBehaviour, public Tinted {
 public:
  /// Null while the model has no shapes.
  const std::shared_ptr<const Mesh>& GetMesh() const { return m_Mesh; }

  /// Each model starts with a material of its own; never null.
  const std::shared_ptr<Material>& GetMaterial() const { return m_Material; }
  void SetMaterial(std::shared_ptr<Material> material) { m_Material = std::move(material); }
  /// The material's colour.
  Color Tint() const override { return m_Material->color; }
  void SetTint(Color color) override { m_Material->color = color; }

  bool CastsShadow() const { return m_CastsShadow; }
  /// Casts its shadow without being seen: a simple stand-in for the shadow of finer models.
  bool OnlyCastsShadow() const { return m_OnlyShadow; }
  bool IsLit() const { return m_Lit; }

  void Declare(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<const Mesh> m_Mesh;
  std::shared_ptr<Material> m_Material = std::make_shared<Material>();
  bool m_CastsShadow = true;
  bool m_OnlyShadow = false;
  bool m_Lit = true;
};

}  // namespace Engine
