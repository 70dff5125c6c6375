#pragma once

#include "platform/engine/render/Mesh.h"

#include <memory>
#include <span>

namespace Engine {

class Camera;
class Model;
class ModelGroups;

/// The models of one pass, culled and ordered into as few instanced draws as possible. Needs no graphics
/// device.
class MeshBatches {
 public:
  struct Instance {
    std::array<Vec4, 3> worldRows;
    /// Turns the mesh's normals to the world's; the same for every vertex, so it is worked out once here.
    glm::mat3 normalToWorld;
    Color tint;
    float unlit;
  };

  struct Batch {
    std::shared_ptr<const Mesh> mesh;
    bool mirrored;
    size_t first;
    int count;
  };

  /// Starts afresh with what lies in the view and is not drawn by the groups; the memory is kept from frame
  /// to frame.
  void CollectVisible(const Camera& camera, const ModelGroups& groups);
  /// The same for the solid models that cast a shadow, culled by a view that catches shadows.
  void CollectCasters(const Camera& camera, const Frustum& view, const ModelGroups& groups);

  std::span<const Instance> Instances() const { return m_Instances; }
  /// Small things come first, so that the ground they hide is never shaded.
  std::span<const Batch> Solid() const { return m_Solid; }
  /// From far to near.
  std::span<const Batch> Translucent() const { return m_Translucent; }

 private:
  struct Entry {
    bool translucent;
    float order;
    const Mesh* mesh;
    bool mirrored;
    const Model* model;
  };

  void Collect(const Camera& camera, const Mat4& worldToClip, const Frustum& view, bool castersOnly,
               const ModelGroups& groups);
  void AddToBatch(const Entry& entry);

  std::vector<Entry> m_Entries;
  std::vector<Instance> m_Instances;
  std::vector<Batch> m_Solid;
  std::vector<Batch> m_Translucent;
};

}  // namespace Engine
