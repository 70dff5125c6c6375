#pragma once

#include "platform/engine/render/Daylight.h"
#include "platform/engine/render/Gl.h"
#include "platform/engine/render/MeshBatches.h"
#include "platform/engine/render/RenderStats.h"
#include "platform/engine/render/ShadowMap.h"

#include <map>

namespace Engine {

/// Draws batches of meshes into the bound framebuffer, uploading each mesh when it is first seen: one call
/// draws every instance of a batch.
class MeshPainter {
 public:
  MeshPainter();

  void PaintDepth(const MeshBatches& casters, const Mat4& worldToClip, RenderStats& stats);
  /// With no shadow map, everything that faces the sun is lit.
  void PaintLit(const MeshBatches& visible, const Mat4& worldToClip, Vec3 viewDirection,
                const Daylight& light, const ShadowMap* shadows, RenderStats& stats);

  /// Frees the copies of meshes that no longer exist.
  void ReleaseUnused();

 private:
  struct DeviceMesh {
    explicit DeviceMesh(const Mesh& mesh);

    Gl::VertexArray layout;
    Gl::Buffer vertices;
    Gl::Buffer indices;
  };

  void UploadInstances(const MeshBatches& batches);
  void Paint(std::span<const MeshBatches::Batch> batches, RenderStats& stats);

  Gl::Program m_Depth;
  Gl::Program m_Lit;
  Gl::Program m_Shadowed;
  Gl::Buffer m_Instances;
  GLsizeiptr m_InstanceCapacity = 0;
  std::map<std::weak_ptr<const Mesh>, DeviceMesh, std::owner_less<>> m_Meshes;
};

}  // namespace Engine
