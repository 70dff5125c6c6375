#pragma once

#include "platform/engine/render/Daylight.h"
#include "platform/engine/render/Gl.h"
#include "platform/engine/render/MeshBatches.h"
#include "platform/engine/render/ModelGroups.h"
#include "platform/engine/render/RenderStats.h"
#include "platform/engine/render/ShadowMap.h"

#include <map>

namespace Engine {

/// Draws batches of meshes and groups of models into the bound framebuffer, uploading each mesh when it is
/// first seen: one call draws every instance of a batch, every figure of a kind or a whole stretch of ground.
/// The device is handed the work every so many triangles, so that it can draw while the rest is sent.
class MeshPainter {
 public:
  MeshPainter();

  /// How many parts one draw of a group may have on this device.
  int MostParts() const { return m_MostParts; }

  void PaintDepth(const MeshBatches& casters, const ModelGroups& groups, const Mat4& worldToClip,
                  RenderStats& stats);
  /// With no shadow map, everything that faces the sun is lit.
  void PaintLit(const MeshBatches& visible, const ModelGroups& groups, const Mat4& worldToClip,
                Vec3 viewDirection, const Daylight& light, const ShadowMap* shadows, RenderStats& stats);

  /// Frees the copies of meshes that no longer exist.
  void ReleaseUnused();

 private:
  struct DeviceMesh {
    explicit DeviceMesh(const Mesh& mesh);

    Gl::VertexArray layout;
    Gl::Buffer vertices;
    Gl::Buffer indices;
  };

  struct DevicePartMesh {
    explicit DevicePartMesh(const PartMesh& mesh);

    Gl::VertexArray layout;
    Gl::Buffer vertices;
    Gl::Buffer indices;
  };

  struct GroupCall {
    const ModelGroups::Draw* draw;
    GLintptr offset;
    int instances;
  };

  /// Programs that read the placement from each instance, and from the parts of a group.
  struct Programs {
    Programs(std::string_view vertexMain, std::string_view fragment, int mostParts);

    Gl::Program instanced;
    Gl::Program grouped;
  };

  void UploadInstances(const MeshBatches& batches);
  void UploadParts(const ModelGroups& groups);
  void Paint(std::span<const MeshBatches::Batch> batches, RenderStats& stats);
  void PaintGroups(std::span<const GroupCall> calls, const Gl::Program& program, RenderStats& stats);
  void Drew(int triangles, RenderStats& stats);

  int m_MostParts;
  GLintptr m_PartsAlignment;
  Programs m_Depth;
  Programs m_Lit;
  Programs m_Shadowed;
  Gl::Buffer m_Instances;
  GLsizeiptr m_InstanceCapacity = 0;
  Gl::Buffer m_Parts;
  GLsizeiptr m_PartsCapacity = 0;
  std::vector<std::byte> m_PartBytes;
  std::vector<GroupCall> m_Calls;
  size_t m_FigureCalls = 0;
  int m_Unflushed = 0;
  std::map<std::weak_ptr<const Mesh>, DeviceMesh, std::owner_less<>> m_Meshes;
  std::map<std::weak_ptr<const PartMesh>, DevicePartMesh, std::owner_less<>> m_PartMeshes;
};

}  // namespace Engine
