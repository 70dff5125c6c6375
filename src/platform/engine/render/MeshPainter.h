#pragma once

#include "platform/engine/render/Daylight.h"
#include "platform/engine/render/Gl.h"
#include "platform/engine/render/MeshBatches.h"
#include "platform/engine/render/RenderStats.h"
#include "platform/engine/render/ShadowMap.h"

#include <functional>
#include <map>
#include <vector>

namespace Engine {

/// Draws batches of meshes into the bound framebuffer, uploading each mesh when it is first seen. Small solid
/// meshes share one pool on the device, from which one call draws every instance of them whose meshes have
/// the same number of vertices, whatever their shapes.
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

  /// A program that reads each mesh's own buffers, and one that reads the pool.
  struct Programs {
    Gl::Program own;
    Gl::Program pooled;
  };

  struct PooledInstance {
    std::array<Vec4, 3> worldRows;
    glm::mat3 normalToWorld;
    Color tint;
    float unlit;
    /// The first texel of the mesh in the pool.
    float poolSlot;
    int vertexCount;
    bool mirrored;
  };

  void UploadInstances(const MeshBatches& batches);
  void PaintSolid(const MeshBatches& batches, const Programs& programs,
                  const std::function<void(const Gl::Program&)>& setUp, RenderStats& stats);
  void Paint(std::span<const MeshBatches::Batch> batches, RenderStats& stats);
  /// Where the mesh starts in the pool, adding it if it is not there yet.
  int PoolSlotOf(const std::shared_ptr<const Mesh>& mesh);
  void UploadPool();

  Programs m_Depth;
  Programs m_Lit;
  Programs m_Shadowed;
  Gl::Buffer m_Instances;
  std::map<std::weak_ptr<const Mesh>, DeviceMesh, std::owner_less<>> m_Meshes;

  Gl::VertexArray m_PoolLayout;
  Gl::Buffer m_PoolInstances;
  Gl::Texture m_PoolTexture;
  std::map<std::weak_ptr<const Mesh>, int, std::owner_less<>> m_PoolSlots;
  std::vector<Vec4> m_PoolTexels;
  bool m_PoolChanged = false;
  std::vector<PooledInstance> m_Pooled;
};

}  // namespace Engine
