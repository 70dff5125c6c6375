#pragma once

#include "platform/engine/render/Daylight.h"
#include "platform/engine/render/Gl.h"
#include "platform/engine/render/MeshBatches.h"
#include "platform/engine/render/ModelGroups.h"
#include "platform/engine/render/RenderStats.h"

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

  /// The lasting models that `seen` has baked, lit. This comes first in a scene and depends on nothing
  /// else, so that a scene can keep it from one frame to the next.
  void PaintLasting(const ModelGroups& seen, const Mat4& worldToClip, RenderStats& stats);
  /// Everything else that is solid, lit by the sun; `PaintShadows` then takes the sunlight from the ground.
  void PaintSolid(const MeshBatches& visible, const ModelGroups& groups, const Mat4& worldToClip,
                  Vec3 viewDirection, const Daylight& light, RenderStats& stats);
  /// Needs the batches of the last `PaintSolid`.
  void PaintTranslucent(const MeshBatches& visible, RenderStats& stats);
  /// Darkens the ground that the scene drew where the casters hide the sun from the floor, with edges
  /// `softness` world units wide. Needs a stencil buffer that is clear.
  void PaintShadows(const MeshBatches& casters, const ModelGroups& groups, const Mat4& worldToClip,
                    const Daylight& light, float softness, RenderStats& stats);

  /// Frees the copies of meshes that no longer exist.
  void ReleaseUnused();

 private:
  struct DeviceMesh {
    explicit DeviceMesh(const Mesh& mesh);

    Gl::VertexArray layout;
    Gl::Buffer vertices;
    Gl::Buffer indices;
  };

  /// A part mesh, and the corners of its parts last drawn if not all of them were.
  struct DevicePartMesh {
    explicit DevicePartMesh(const PartMesh& mesh);

    Gl::VertexArray layout;
    Gl::Buffer vertices;
    Gl::Buffer indices;
    Gl::Buffer visible;
    long version = -1;
  };

  /// The corners of a baked mesh, and the triangles of it last drawn.
  struct DeviceBakedMesh {
    explicit DeviceBakedMesh(const BakedMesh& mesh);

    Gl::VertexArray layout;
    Gl::Buffer vertices;
    Gl::Buffer indices;
    long version = -1;
  };

  struct GroupCall {
    const ModelGroups::Draw* draw;
    GLintptr offset;
    int instances;
  };

  /// Programs that read the placement from each instance, from the parts of a group, or from the baked
  /// corners themselves.
  struct Programs {
    Programs(std::string_view vertexMain, std::string_view bakedVertex, std::string_view fragment,
             int mostParts);

    Gl::Program instanced;
    Gl::Program grouped;
    Gl::Program baked;
  };

  void UploadInstances(const MeshBatches& batches);
  void UploadParts(const ModelGroups& groups);
  void Paint(std::span<const MeshBatches::Batch> batches, bool cull, RenderStats& stats);
  void PaintGroups(std::span<const GroupCall> calls, const Gl::Program& program, RenderStats& stats);
  void PaintBaked(const ModelGroups::BakedDraw& draw, const Gl::Program& program, RenderStats& stats);
  void Drew(int triangles, RenderStats& stats);
  /// Tells the device to start on what it has been handed.
  void Flush();

  int m_MostParts;
  GLintptr m_PartsAlignment;
  /// A buffer that is filled anew for each pass.
  struct Stream {
    /// Keeps room for at least `reserve` bytes.
    void Fill(GLenum target, std::span<const std::byte> data, GLsizeiptr reserve);

    Gl::Buffer buffer;
    GLsizeiptr capacity = 0;
  };

  Programs m_Lit;
  Programs m_FlatShadows;
  /// The scene's pass and the shadows' have buffers of their own, so that neither waits for the other.
  std::array<Stream, 2> m_Instances;
  std::array<Stream, 2> m_Parts;
  size_t m_Stream = 0;
  std::vector<std::byte> m_PartBytes;
  /// The group calls of a pass: figures, then stretches.
  struct Calls {
    std::vector<GroupCall> all;
    size_t figures = 0;
  };
  std::array<Calls, 2> m_Calls;
  int m_Unflushed = 0;
  std::map<std::weak_ptr<const Mesh>, DeviceMesh, std::owner_less<>> m_Meshes;
  std::map<std::weak_ptr<const PartMesh>, DevicePartMesh, std::owner_less<>> m_PartMeshes;
  std::map<std::weak_ptr<const BakedMesh>, DeviceBakedMesh, std::owner_less<>> m_BakedMeshes;
};

}  // namespace Engine
