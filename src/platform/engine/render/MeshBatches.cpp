/*
 * Picks the models that one pass draws and packs them into instanced batches. Both public calls
 * run the same collection: it filters the roster into entries, sorts them so that equal meshes
 * become neighbours, then walks them in order, adding one instance each and extending or opening a
 * batch. A batch is thus a run of consecutive instances.
 */
#include "platform/engine/render/MeshBatches.h"

#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Model.h"
#include "platform/engine/render/ModelGroups.h"
#include "platform/engine/render/Roster.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <tuple>

namespace Engine {

void MeshBatches::CollectVisible(const Camera& camera, const ModelGroups& groups) {
  Collect(camera, camera.WorldToClip(), Frustum(camera.WorldToClip()), false, groups);
}

// Culls by the given view instead of the camera's own frustum, though the camera must still see
// the object.
void MeshBatches::CollectCasters(const Camera& camera, const Frustum& view, const ModelGroups& groups) {
  Collect(camera, camera.WorldToClip(), view, true, groups);
}

void MeshBatches::Collect(const Camera& camera, const Mat4& worldToClip, const Frustum& view,
                          bool castersOnly, const ModelGroups& groups) {
  m_Entries.clear();
  for (const Model* model : Roster<Model>::Current()) {
    const Mesh* mesh = model->GetMesh().get();
    if (!mesh || mesh->TriangleCount() == 0 || !camera.Sees(model->Object()) || groups.Takes(*model))
      continue;
    const bool translucent = mesh->IsTranslucent() || model->Tint().a < 1;
    if (castersOnly ? translucent || !model->CastsShadow() : model->OnlyCastsShadow()) continue;
    const Mat4& world = model->Object().Matrix();
    const Bounds box = mesh->LocalBounds().Transformed(world);
    // A negative determinant means a mirrored model, whose triangles wind the other way; zero
    // means a flattened one, whose normal matrix could not be inverted.
    const float volumeScale = glm::determinant(glm::mat3(world));
    if (volumeScale == 0 || !view.Touches(box)) continue;

    // Negated depth puts far things first: depths 8 and 2 sort as -8 and -2. The solid key depends
    // on the mesh alone, so its models stay together.
    const float order =
        translucent ? -(worldToClip * Vec4(box.Center(), 1)).z : glm::length(mesh->LocalBounds().Size());
    m_Entries.push_back({translucent, order, mesh, volumeScale < 0, model});
  }
  std::ranges::sort(m_Entries, {}, [](const Entry& entry) {
    return std::tie(entry.translucent, entry.order, entry.mesh, entry.mirrored);
  });

  m_Instances.clear();
  m_Solid.clear();
  m_Translucent.clear();
  for (const Entry& entry : m_Entries) AddToBatch(entry);
}

void MeshBatches::AddToBatch(const Entry& entry) {
  const Model& model = *entry.model;
  std::vector<Batch>& batches = entry.translucent ? m_Translucent : m_Solid;
  // Only the last batch can grow, which keeps the depth order: translucent meshes A, B, A make
  // three batches. A new one starts at the instance about to be added.
  if (batches.empty() || batches.back().mesh.get() != entry.mesh || batches.back().mirrored != entry.mirrored)
    batches.push_back({model.GetMesh(), entry.mirrored, m_Instances.size(), 0});
  ++batches.back().count;

  const Mat4& world = model.Object().Matrix();
  // GLM stores columns, so transposing yields rows; the fourth, constant in an affine matrix, is
  // left out.
  const Mat4 rows = glm::transpose(world);
  m_Instances.push_back({{rows[0], rows[1], rows[2]},
                         glm::inverseTranspose(glm::mat3(world)),
                         model.Tint(),
                         model.IsLit() ? 0.f : 1.f});
}

}  // namespace Engine
