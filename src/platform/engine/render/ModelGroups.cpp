#include "platform/engine/render/ModelGroups.h"

#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Model.h"
#include "platform/engine/render/Roster.h"
#include "platform/engine/render/ShadowOutline.h"
#include "platform/engine/tween/Animator.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>

namespace Engine {
namespace {

/// The side of a stretch of ground, in world units: the sun sees more of the island than the camera does, so
/// its stretches are larger.
float StretchSize(ModelGroups::Pass pass) {
  return pass == ModelGroups::Pass::Seen ? 40 : 60;
}
/// A mesh wider than a stretch is cut along the stretches once it has this many triangles.
constexpr int CutFrom = 64;
/// How many frames a model must be shown before it joins a stretch.
constexpr long JoinAfter = 30;
/// How many frames an unused kind of figure keeps its mesh.
constexpr long KeepFigureFor = 600;

ModelGroups::Part MakePart(const Model& model) {
  const Mat4& world = model.Object().Matrix();
  const glm::mat3 linear(world);
  if (glm::determinant(linear) == 0) return {};
  const Mat4 rows = glm::transpose(world);
  const glm::mat3 normal = glm::inverseTranspose(linear);
  return {{rows[0], rows[1], rows[2]},
          {Vec4(normal[0], model.IsLit() ? 0.f : 1.f), Vec4(normal[1], 0), Vec4(normal[2], 0)},
          model.Tint()};
}

bool IsSolid(const Model& model) {
  return !model.GetMesh()->IsTranslucent() && model.Tint().a >= 1;
}

Bounds BoundsOf(const Mesh& mesh, std::span<const Mesh::Index> triangles) {
  if (triangles.empty()) return mesh.LocalBounds();
  Bounds box;
  for (const Mesh::Index index : triangles) box.Include(mesh.Vertices()[index].position);
  return box;
}

}  // namespace

void PartMesh::Add(const Mesh& mesh, float part, std::span<const Mesh::Index> triangles) {
  const auto first = static_cast<Mesh::Index>(vertices.size());
  const auto add = [&](const Mesh::Vertex& vertex) {
    vertices.push_back({vertex.position, vertex.normal, vertex.color, part});
  };
  if (triangles.empty()) {
    for (const Mesh::Vertex& vertex : mesh.Vertices()) add(vertex);
    for (const Mesh::Index index : mesh.Indices()) indices.push_back(first + index);
    return;
  }
  // Only the corners that the triangles use are copied.
  std::unordered_map<Mesh::Index, Mesh::Index> copied;
  for (const Mesh::Index index : triangles) {
    const auto [at, added] = copied.try_emplace(index, static_cast<Mesh::Index>(vertices.size()));
    if (added) add(mesh.Vertices()[index]);
    indices.push_back(at->second);
  }
}

ModelGroups::ModelGroups(Pass pass, int mostParts) : m_Pass(pass), m_MostParts(mostParts) {}

bool ModelGroups::Qualifies(const Model& model) const {
  return IsSolid(model) && glm::determinant(glm::mat3(model.Object().Matrix())) > 0;
}

void ModelGroups::Update() {
  const long previous = std::exchange(m_Frame, World::Current().FrameCount());
  for (const Model* model : Roster<Model>::Current()) {
    const Mesh* mesh = model->GetMesh().get();
    if (!mesh || mesh->TriangleCount() == 0) continue;
    if (m_Pass == Pass::Seen ? model->OnlyCastsShadow() : !model->CastsShadow()) continue;
    auto [at, added] = m_Sightings.try_emplace(model);
    Sighting& sighting = at->second;
    if (!added && (sighting.last != previous || sighting.mesh != mesh)) {
      if (sighting.member) Leave(*model);
      added = true;
    }
    if (added) {
      const Animator* animator = model->Object().GetAbove<Animator>();
      sighting = {mesh, m_Frame, m_Frame, false, {}, animator ? &animator->Object() : nullptr};
    }
    sighting.last = m_Frame;
    if (sighting.figure) continue;
    if (sighting.member && sighting.placement && *sighting.placement != model->Object().Matrix()) {
      sighting.placement.reset();
      CastWhole(*model);
    }
    if (!Qualifies(*model)) {
      if (sighting.member) Leave(*model);
      sighting.first = m_Frame;
    } else if (!sighting.member && m_Frame - sighting.first >= JoinAfter) {
      Join(*model);
    }
  }
  std::erase_if(m_Sightings, [&](const auto& entry) {
    if (entry.second.last == m_Frame) return false;
    if (entry.second.member) Leave(*entry.first);
    return true;
  });

  for (auto stretch = m_Stretches.begin(); stretch != m_Stretches.end();) {
    if (stretch->second.members.empty()) {
      stretch = m_Stretches.erase(stretch);
      continue;
    }
    if (std::exchange(stretch->second.dirty, false)) {
      // Small things first, so that the ground they hide is never shaded.
      std::ranges::stable_sort(stretch->second.members, {},
                               [](const Member& member) { return glm::length(member.bounds.Size()); });
      auto mesh = std::make_shared<PartMesh>();
      for (size_t part = 0; part < stretch->second.members.size(); ++part) {
        const Member& member = stretch->second.members[part];
        if (member.outlined) {
          const std::vector<Mesh::Index> casting =
              ShadowTriangles(*member.mesh, member.model->Object().Matrix(), m_SunTravel, m_Floor);
          if (!casting.empty()) mesh->Add(*member.mesh, static_cast<float>(part), casting);
        } else {
          mesh->Add(*member.mesh, static_cast<float>(part), member.triangles);
        }
      }
      stretch->second.mesh = std::move(mesh);
    }
    ++stretch;
  }
}

void ModelGroups::Aim(const Daylight& light) {
  if (light.direction == m_SunTravel && light.floor == m_Floor) return;
  m_SunTravel = light.direction;
  m_Floor = light.floor;
  for (auto& [key, stretch] : m_Stretches) stretch.dirty = true;
}

void ModelGroups::Join(const Model& model) {
  const Mat4& world = model.Object().Matrix();
  Sighting& sighting = m_Sightings.at(&model);
  sighting.member = true;
  sighting.placement.reset();
  const std::shared_ptr<const Mesh>& mesh = model.GetMesh();
  const int layer = model.Object().Layer();
  const Bounds box = mesh->LocalBounds().Transformed(world);
  const float size = StretchSize(m_Pass);
  const auto Cell = [&](float coordinate) { return static_cast<int>(std::floor(coordinate / size)); };
  const bool wide = std::max(box.Size().x, box.Size().z) > size;
  if (!wide || mesh->TriangleCount() < CutFrom) {
    const bool outlined = m_Pass == Pass::Casting && !mesh->ConvexPieces().empty();
    if (outlined) sighting.placement = world;
    AddMember({layer, Cell(box.Center().x), Cell(box.Center().z), 0},
              {&model, mesh, {}, mesh->LocalBounds(), outlined});
    return;
  }
  // Each triangle goes to the stretch that holds its middle.
  std::map<std::pair<int, int>, std::vector<Mesh::Index>> pieces;
  const auto& indices = mesh->Indices();
  for (size_t i = 0; i < indices.size(); i += 3) {
    Vec3 middle(0);
    for (size_t corner = i; corner < i + 3; ++corner) middle += mesh->Vertices()[indices[corner]].position;
    const Vec3 at = Vec3(world * Vec4(middle / 3.f, 1));
    auto& piece = pieces[{Cell(at.x), Cell(at.z)}];
    piece.insert(piece.end(), indices.begin() + static_cast<std::ptrdiff_t>(i),
                 indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
  }
  for (auto& [cell, triangles] : pieces) {
    const Bounds local = BoundsOf(*mesh, triangles);
    AddMember({layer, cell.first, cell.second, 0}, {&model, mesh, std::move(triangles), local, false});
  }
}

void ModelGroups::AddMember(StretchKey key, Member member) {
  while (m_Stretches[key].members.size() >= m_MostParts) ++std::get<3>(key);
  Stretch& stretch = m_Stretches[key];
  stretch.members.push_back(std::move(member));
  stretch.dirty = true;
}

void ModelGroups::CastWhole(const Model& model) {
  for (auto& [key, stretch] : m_Stretches)
    for (Member& member : stretch.members)
      if (member.model == &model && std::exchange(member.outlined, false)) stretch.dirty = true;
}

void ModelGroups::Leave(const Model& model) {
  m_Sightings.at(&model).member = false;
  for (auto& [key, stretch] : m_Stretches)
    if (std::erase_if(stretch.members, [&](const Member& member) { return member.model == &model; }) > 0)
      stretch.dirty = true;
}

void ModelGroups::Collect(const Camera& camera, const Frustum& view) {
  m_Taken.clear();
  m_Parts.clear();
  m_Draws.clear();
  CollectFigures(camera, view);
  m_FigureDrawCount = m_Draws.size();

  for (const auto& [key, stretch] : m_Stretches) {
    for (const Member& member : stretch.members) m_Taken.insert(member.model);
    if (!camera.Sees(stretch.members.front().model->Object())) continue;
    bool seen = false;
    for (size_t i = 0; !seen && i < stretch.members.size(); ++i) {
      const Member& member = stretch.members[i];
      seen = view.Touches(member.bounds.Transformed(member.model->Object().Matrix()));
    }
    if (!seen) continue;
    m_Draws.push_back({stretch.mesh, m_Parts.size(), static_cast<int>(stretch.members.size()), 1});
    for (const Member& member : stretch.members) m_Parts.push_back(MakePart(*member.model));
  }
}

void ModelGroups::CollectFigures(const Camera& camera, const Frustum& view) {
  for (auto& [root, parts] : m_FigureParts) parts.clear();
  for (const auto& [model, sighting] : m_Sightings)
    if (sighting.figure && sighting.last == m_Frame) m_FigureParts[sighting.figure].push_back(model);

  for (auto& [root, parts] : m_FigureParts) {
    if (parts.empty() || !camera.Sees(parts.front()->Object())) continue;
    if (!std::ranges::all_of(parts, [](const Model* part) {
          return IsSolid(*part) && glm::determinant(glm::mat3(part->Object().Matrix())) >= 0;
        }))
      continue;
    m_Taken.insert(parts.begin(), parts.end());
    if (std::ranges::none_of(parts, [&](const Model* part) {
          return view.Touches(part->GetMesh()->LocalBounds().Transformed(part->Object().Matrix()));
        }))
      continue;
    // Parts with the same mesh are alike, so the order of the meshes alone names the kind of figure.
    std::ranges::sort(parts, {}, [](const Model* part) { return part->GetMesh().get(); });
    std::vector<const Mesh*> meshes(parts.size());
    std::ranges::transform(parts, meshes.begin(), [](const Model* part) { return part->GetMesh().get(); });
    FigureKind& kind = m_Figures[meshes];
    if (!kind.mesh) {
      kind.mesh = std::make_shared<PartMesh>();
      for (size_t part = 0; part < parts.size(); ++part) {
        kind.meshes.push_back(parts[part]->GetMesh());
        kind.mesh->Add(*parts[part]->GetMesh(), static_cast<float>(part));
      }
    }
    kind.lastUsed = m_Frame;
    for (const Model* part : parts) kind.parts.push_back(MakePart(*part));
  }
  std::erase_if(m_FigureParts, [](const auto& entry) { return entry.second.empty(); });

  for (auto& [meshes, kind] : m_Figures) {
    if (kind.parts.empty()) continue;
    const int count = static_cast<int>(meshes.size());
    m_Draws.push_back({kind.mesh, m_Parts.size(), count, static_cast<int>(kind.parts.size()) / count});
    m_Parts.insert(m_Parts.end(), kind.parts.begin(), kind.parts.end());
    kind.parts.clear();
  }
  std::erase_if(m_Figures,
                [&](const auto& entry) { return m_Frame - entry.second.lastUsed > KeepFigureFor; });
}

}  // namespace Engine
