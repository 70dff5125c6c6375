#pragma once

#include "platform/engine/render/QuadMesh.h"
#include "platform/engine/scene/SceneBehaviour.h"

namespace Engine {

/// While it is enabled, alters the mesh of the graphic on its object each time that mesh is built.
class MeshEffect : public SceneBehaviour {
 public:
  virtual void ModifyMesh(QuadMesh& mesh) = 0;

 protected:
  void OnEnable() override { InvalidateMesh(); }
  void OnDisable() override { InvalidateMesh(); }

  /// To be called when the effect's own settings change.
  void InvalidateMesh() const;
};

}  // namespace Engine
