#include "platform/engine/render/ModelGroups.h"

#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Model.h"
#include "platform/engine/render/Roster.h"
#include "platform/engine/render/ShadowOutline.h"
#include "platform/engine/render/ViewCover.h"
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
/// How many frames a model that comes back this soon after it went must be shown before it joins a stretch.
/// One that comes and goes, like a till's money, is drawn on its own meanwhile, rather than making its
/// stretch be baked, and the scene's kept picture be drawn, over and over.
constexpr long ComesAndGoesWithin = 600;
/// How many frames a restless model must keep still to be baked again where it stands: long enough that
/// one that moves now and then does not make its stretch be baked over and over.
constexpr long SettleAfter = 120;
/// How many triangles a frame are looked at to find what the others hide of them: a few milliseconds' work.
constexpr size_t HiddenPerFrame = 600;
/// How many frames an unused kind of figure, or a camera gone unused, keeps its mesh.
constexpr long KeepUnusedFor = 600;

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

/// The last number of a stretch's key counts on from 0 for a full stretch's next. A layer's restless
/// stretches, wherever their models stand, count down from -1 and have no place of their own.
bool IsRestless(const std::tuple<int, int, int, int>& key) {
  return std::get<3>(key) < 0;
}

/// The colour that the lit shader gives a corner, worked out the same way: see `LitVertexShader`.
Vec3 LitColor(Vec3 normal, Vec4 color, Color tint, bool unlit, const Daylight& light, Vec3 look) {
  const Vec3 rgb(color), sun(light.sun.r, light.sun.g, light.sun.b);
  const Vec3 sky(light.sky.r, light.sky.g, light.sky.b),
      ground(light.ground.r, light.ground.g, light.ground.b);
  const Vec3 toSun = -light.direction, halfway = -glm::normalize(light.direction + look);
  const float facing = glm::dot(normal, toSun);
  const float highlight = std::max(glm::dot(normal, halfway), 0.f), squared = highlight * highlight;
  const float fourth = squared * squared;
  const float gloss = 0.12f * fourth * fourth * fourth * (1 - normal.y * normal.y);
  const Vec3 ambient = glm::mix(ground, sky, 0.5f + 0.5f * normal.y) *
                       (1 + 0.06f * (1 - normal.y * normal.y) + 0.04f * std::min(facing, 0.f));
  const float alpha = color.a * tint.a;
  const Vec3 paint = rgb * Vec3(tint.r, tint.g, tint.b) * 2.f * alpha;
  const Vec3 deepening = 0.16f * (rgb - std::max(rgb.r, std::max(rgb.g, rgb.b)));
  const Vec3 inShade = paint * glm::mix(ambient + deepening, Vec3(1), unlit ? 1.f : 0.f);
  const Vec3 fromSun =
      (paint * (sun - deepening) * std::max(facing, 0.f) + gloss * alpha) * (unlit ? 0.f : 1.f);
  return inShade + fromSun;
}

/// The corners of the given ranges of `indices`, each a start and a count, one after another.
std::vector<Mesh::Index> Gather(const std::vector<Mesh::Index>& indices,
                                std::span<const std::pair<size_t, size_t>> ranges) {
  std::vector<Mesh::Index> gathered;
  for (const auto& [first, count] : ranges) {
    const auto begin = indices.begin() + static_cast<std::ptrdiff_t>(first);
    gathered.insert(gathered.end(), begin, begin + static_cast<std::ptrdiff_t>(count));
  }
  return gathered;
}

Bounds BoundsOf(const Mesh& mesh, std::span<const Mesh::Index> triangles) {
  if (triangles.empty()) return mesh.LocalBounds();
  Bounds box;
  for (const Mesh::Index index : triangles) box.Include(mesh.Vertices()[index].position);
  return box;
}

}  // namespace

void PartMesh::Add(const Mesh& mesh, float part, std::span<const Mesh::Index> triangles) {
  ranges.resize(static_cast<size_t>(part) + 1);
  ranges[static_cast<size_t>(part)] = {indices.size(),
                                       triangles.empty() ? mesh.Indices().size() : triangles.size()};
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

ModelGroups::ModelGroups(Pass pass, int mostParts)
    : m_Pass(pass), m_MostParts(mostParts), m_Baked(&m_Combined[nullptr]) {}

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
      const auto gone = m_Gone.find(model);
      const long joinAfter = gone != m_Gone.end() && m_Frame - gone->second <= ComesAndGoesWithin
                                 ? ComesAndGoesWithin
                                 : JoinAfter;
      sighting = {mesh, m_Frame, joinAfter, m_Frame, false, {}, animator ? &animator->Object() : nullptr};
    }
    sighting.last = m_Frame;
    if (sighting.figure) continue;
    const std::pair now(model->Object().Matrix(), model->Tint());
    if (sighting.member && sighting.placement && *sighting.placement != now) {
      Unsettle(*model);
    } else if (sighting.member && !sighting.placement) {
      if (sighting.restlessAt != now) {
        sighting.restlessAt = now;
        sighting.stillSince = m_Frame;
      } else if (m_Frame - sighting.stillSince >= SettleAfter) {
        Leave(*model);
        Join(*model, false);
      }
    }
    if (!Qualifies(*model)) {
      if (sighting.member) Leave(*model);
      sighting.first = m_Frame;
    } else if (!sighting.member && m_Frame - sighting.first >= sighting.joinAfter) {
      Join(*model, false);
    }
  }
  std::erase_if(m_Gone, [&](const auto& entry) { return m_Frame - entry.second > ComesAndGoesWithin; });
  std::erase_if(m_Sightings, [&](const auto& entry) {
    const auto& [model, sighting] = entry;
    if (sighting.last == m_Frame) return false;
    if (sighting.member || sighting.joinAfter > JoinAfter) m_Gone[model] = m_Frame;
    if (sighting.member) Leave(*model);
    return true;
  });

  // The stretches go on looking for what their models hide of each other, a few triangles a frame.
  size_t budget = HiddenPerFrame;
  for (auto& [key, stretch] : m_Stretches)
    if (stretch.finding && budget > 0) budget -= FindHidden(stretch, budget);
  for (auto stretch = m_Stretches.begin(); stretch != m_Stretches.end();) {
    if (stretch->second.members.empty()) {
      stretch = m_Stretches.erase(stretch);
      continue;
    }
    if (std::exchange(stretch->second.dirty, false)) {
      // Small things first, so that the ground they hide is never shaded.
      std::ranges::stable_sort(stretch->second.members, {},
                               [](const Member& member) { return glm::length(member.bounds.Size()); });
      Build(stretch->second, IsRestless(stretch->first));
    }
    ++stretch;
  }
}

void ModelGroups::Build(Stretch& stretch, bool restless) const {
  stretch.mesh.reset();
  stretch.baked.reset();
  if (m_Pass == Pass::Seen && !restless && !stretch.facing) return;
  if (restless) {
    stretch.inView.clear();
    auto mesh = std::make_shared<PartMesh>();
    for (size_t part = 0; part < stretch.members.size(); ++part) {
      const Member& member = stretch.members[part];
      mesh->Add(*member.mesh, static_cast<float>(part), member.triangles);
    }
    stretch.mesh = std::move(mesh);
    return;
  }
  if (m_Pass == Pass::Seen) ChooseFacing(stretch);
  auto baked = std::make_shared<BakedMesh>();
  for (Member& member : stretch.members) {
    const Model& model = *member.model;
    const Mat4& world = model.Object().Matrix();
    const glm::mat3 normalToWorld = glm::inverseTranspose(glm::mat3(world));
    if (m_Pass == Pass::Casting && member.castingFor != std::pair(m_SunTravel, m_Floor)) {
      const std::vector<Mesh::Index> casting =
          member.outlined ? ShadowTriangles(*member.mesh, world, m_SunTravel, m_Floor)
                          : CastingTriangles(*member.mesh, member.triangles, world, m_SunTravel, m_Floor);
      member.casting = UncoveredTriangles(*member.mesh, casting, world, m_SunTravel, m_Floor);
      member.castingFor = std::pair(m_SunTravel, m_Floor);
    }
    std::vector<Mesh::Index> shown;
    for (size_t triangle = 0; m_Pass == Pass::Seen && triangle < member.hidden.size(); ++triangle)
      if (!member.hidden[triangle])
        shown.insert(shown.end(), member.facing.begin() + 3 * triangle,
                     member.facing.begin() + 3 * triangle + 3);
    const std::vector<Mesh::Index>& chosen = m_Pass == Pass::Casting ? member.casting : shown;
    if (chosen.empty()) continue;
    baked->pieces.push_back({member.bounds.Transformed(world), baked->indices.size(), chosen.size()});
    // Each corner once, however many of the chosen triangles share it.
    std::unordered_map<Mesh::Index, Mesh::Index> copied;
    for (const Mesh::Index index : chosen) {
      const auto [at, added] = copied.try_emplace(index, static_cast<Mesh::Index>(baked->vertices.size()));
      baked->indices.push_back(at->second);
      if (!added) continue;
      const Mesh::Vertex& vertex = member.mesh->Vertices()[index];
      const Vec3 position(world * Vec4(vertex.position, 1));
      const Vec3 normal = normalToWorld * vertex.normal;
      if (m_Pass == Pass::Casting) {
        baked->vertices.push_back({Pressed(position, normal, m_SunTravel, m_Floor), Vec3(0)});
        continue;
      }
      const Vec4 color = Vec4(vertex.color[0], vertex.color[1], vertex.color[2], vertex.color[3]) / 255.f;
      baked->vertices.push_back({position, LitColor(glm::normalize(normal), color, model.Tint(),
                                                    !model.IsLit(), stretch.light, *stretch.facing)});
    }
  }
  stretch.baked = std::move(baked);
}

std::vector<ModelGroups::Stretch::Baked> ModelGroups::Standing(std::span<const Member> members) {
  std::vector<Stretch::Baked> standing;
  for (const Member& member : members)
    standing.push_back(
        {member.model, member.mesh.get(), member.bounds.Transformed(member.model->Object().Matrix())});
  return standing;
}

bool ModelGroups::Same(const Stretch::Baked& one, const Stretch::Baked& other) {
  return one.model == other.model && one.mesh == other.mesh && one.box.min == other.box.min &&
         one.box.max == other.box.max;
}

std::vector<Bounds> ModelGroups::Gone(std::span<const Stretch::Baked> then,
                                      std::span<const Stretch::Baked> now) {
  std::vector<Bounds> gone;
  for (const auto& was : then)
    if (std::ranges::none_of(now, [&](const auto& is) { return Same(was, is); })) gone.push_back(was.box);
  return gone;
}

ViewCover::Triangle ModelGroups::Corners(const Member& member, size_t triangle) {
  ViewCover::Triangle corners;
  for (size_t i = 0; i < 3; ++i)
    corners[i] = Vec3(member.model->Object().Matrix() *
                      Vec4(member.mesh->Vertices()[member.facing[3 * triangle + i]].position, 1));
  return corners;
}

void ModelGroups::ShowWhatHid(std::span<Member> members, std::span<const Bounds> gone, Vec3 look) {
  if (gone.empty()) return;
  const ViewPlane plane(look);
  const auto box = [&](std::span<const Vec3> points) {
    std::pair<Vec2, Vec2> box{plane.Across(points[0]), plane.Across(points[0])};
    for (const Vec3 point : points)
      box = {glm::min(box.first, plane.Across(point)), glm::max(box.second, plane.Across(point))};
    return box;
  };
  std::vector<std::pair<Vec2, Vec2>> across;
  for (const Bounds& bounds : gone) {
    std::array<Vec3, 8> points;
    for (size_t i = 0; i < 8; ++i)
      points[i] = Vec3(i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                       i & 4 ? bounds.max.z : bounds.min.z);
    across.push_back(box(points));
  }
  for (Member& member : members)
    for (size_t triangle = 0; triangle < member.hidden.size(); ++triangle) {
      if (!member.hidden[triangle]) continue;
      const auto [low, high] = box(Corners(member, triangle));
      member.hidden[triangle] = std::ranges::none_of(across, [&](const auto& other) {
        return glm::all(glm::lessThanEqual(low, other.second)) &&
               glm::all(glm::lessThanEqual(other.first, high));
      });
    }
}

void ModelGroups::ChooseFacing(Stretch& stretch) const {
  const Vec3 look = *stretch.facing;
  const bool anew =
      std::ranges::none_of(stretch.members, [&](const Member& member) { return member.facingFor == look; });
  for (Member& member : stretch.members) {
    if (member.facingFor == look) continue;
    member.facing = FacingTriangles(*member.mesh, member.triangles, member.model->Object().Matrix(), look);
    member.hidden.assign(member.facing.size() / 3, false);
    member.facingFor = look;
  }
  std::vector<Stretch::Baked> now = Standing(stretch.members);
  const std::vector<Bounds> gone = Gone(stretch.bakedWith, now);
  stretch.bakedWith = now;
  if (!anew) {
    // A model new to the stretch hides nothing of the others.
    ShowWhatHid(stretch.members, gone, look);
    return;
  }
  // Every triangle that faces the view, hidden or not, may hide others.
  std::vector<ViewCover::Triangle> triangles;
  std::vector<size_t> first;
  for (const Member& member : stretch.members) {
    first.push_back(triangles.size());
    for (size_t triangle = 0; triangle < member.hidden.size(); ++triangle)
      triangles.push_back(Corners(member, triangle));
  }
  const size_t count = triangles.size();
  stretch.finding.reset(new Stretch::Finding{look, std::move(now), std::move(first),
                                             ViewCover(triangles, look), std::vector<bool>(count), 0});
}

size_t ModelGroups::FindHidden(Stretch& stretch, size_t most) const {
  Stretch::Finding& finding = *stretch.finding;
  const size_t count = finding.hidden.size(), begin = finding.done;
  for (const size_t end = std::min(begin + most, count); finding.done < end; ++finding.done)
    finding.hidden[finding.done] = finding.cover.Hidden(finding.done);
  if (finding.done < count) return finding.done - begin;
  // The models that still stand as they did take what was found; what those that have gone since hid
  // shows.
  if (stretch.facing == finding.look) {
    const std::vector<Stretch::Baked> now = Standing(stretch.members);
    for (size_t model = 0; model < finding.models.size(); ++model)
      for (size_t index = 0; index < now.size(); ++index) {
        Member& member = stretch.members[index];
        if (member.facingFor != finding.look || !Same(finding.models[model], now[index])) continue;
        for (size_t triangle = 0; triangle < member.hidden.size(); ++triangle)
          member.hidden[triangle] = finding.hidden[finding.first[model] + triangle];
        break;
      }
    ShowWhatHid(stretch.members, Gone(finding.models, now), finding.look);
    stretch.dirty = true;
  }
  stretch.finding.reset();
  return count - begin;
}

void ModelGroups::Face(Stretch& stretch, std::optional<Vec3> look, const Daylight& light) {
  if (stretch.seenFrom != look) {
    stretch.seenFrom = look;
    stretch.seenSince = m_Frame;
  }
  const std::optional<Vec3> facing = m_Frame - stretch.seenSince >= JoinAfter ? look : std::nullopt;
  if (facing == stretch.facing && (!facing || light == stretch.light)) return;
  stretch.facing = facing;
  stretch.light = light;
  Build(stretch, false);
}

void ModelGroups::Aim(const Daylight& light) {
  if (light.direction == m_SunTravel && light.floor == m_Floor) return;
  m_SunTravel = light.direction;
  m_Floor = light.floor;
  for (auto& [key, stretch] : m_Stretches) stretch.dirty = true;
}

void ModelGroups::Join(const Model& model, bool restless) {
  const Mat4& world = model.Object().Matrix();
  Sighting& sighting = m_Sightings.at(&model);
  sighting.member = true;
  sighting.placement.reset();
  if (!restless) sighting.placement = std::pair(world, model.Tint());
  const std::shared_ptr<const Mesh>& mesh = model.GetMesh();
  const int layer = model.Object().Layer();
  const auto key = [&](int x, int z) {
    return restless ? StretchKey{layer, 0, 0, -1} : StretchKey{layer, x, z, 0};
  };
  const Bounds box = mesh->LocalBounds().Transformed(world);
  const float size = StretchSize(m_Pass);
  const auto Cell = [&](float coordinate) { return static_cast<int>(std::floor(coordinate / size)); };
  const bool wide = std::max(box.Size().x, box.Size().z) > size;
  if (!wide || mesh->TriangleCount() < CutFrom) {
    const bool outlined = !restless && m_Pass == Pass::Casting && !mesh->ConvexPieces().empty();
    AddMember(key(Cell(box.Center().x), Cell(box.Center().z)),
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
    AddMember(key(cell.first, cell.second), {&model, mesh, std::move(triangles), local, false});
  }
}

void ModelGroups::AddMember(StretchKey key, Member member) {
  // Only the restless stretch is drawn as parts, so only it has a limit.
  while (IsRestless(key) && m_Stretches[key].members.size() >= m_MostParts) --std::get<3>(key);
  Stretch& stretch = m_Stretches[key];
  stretch.members.push_back(std::move(member));
  stretch.dirty = true;
}

void ModelGroups::Unsettle(const Model& model) {
  Leave(model);
  Join(model, true);
  Sighting& sighting = m_Sightings.at(&model);
  sighting.restlessAt = {model.Object().Matrix(), model.Tint()};
  sighting.stillSince = m_Frame;
}

void ModelGroups::Leave(const Model& model) {
  m_Sightings.at(&model).member = false;
  for (auto& [key, stretch] : m_Stretches)
    if (std::erase_if(stretch.members, [&](const Member& member) { return member.model == &model; }) > 0)
      stretch.dirty = true;
}

void ModelGroups::Collect(const Camera& camera, const Frustum& view, const Daylight& light) {
  m_Taken.clear();
  m_Parts.clear();
  m_Draws.clear();
  std::vector<std::shared_ptr<const BakedMesh>> baked;
  CollectFigures(camera, view);
  m_FigureDrawCount = m_Draws.size();

  const std::optional<Vec3> look =
      camera.IsOrthographic() ? std::optional(camera.Object().Forward()) : std::nullopt;
  for (auto& [key, stretch] : m_Stretches) {
    const bool restless = IsRestless(key);
    const bool shown = camera.Sees(stretch.members.front().model->Object());
    // Until the seen pass's stretch is baked for this view, its models are drawn alone.
    if (m_Pass == Pass::Seen && !restless) {
      if (shown) Face(stretch, look, light);
      if (!stretch.baked) continue;
    }
    for (const Member& member : stretch.members) m_Taken.insert(member.model);
    if (!shown) continue;
    if (stretch.baked) {
      if (!stretch.baked->indices.empty()) baked.push_back(stretch.baked);
      continue;
    }
    // Drawn as parts, each culled on its own.
    std::vector<std::pair<size_t, size_t>> inView;
    for (size_t i = 0; i < stretch.members.size(); ++i) {
      const Member& member = stretch.members[i];
      if (view.Touches(member.bounds.Transformed(member.model->Object().Matrix())))
        inView.push_back(stretch.mesh->ranges[i]);
    }
    if (inView.empty()) continue;
    if (inView != stretch.inView) {
      stretch.inView = std::move(inView);
      stretch.visible = Gather(stretch.mesh->indices, stretch.inView);
      stretch.version = ++m_Versions;
    }
    m_Draws.push_back({stretch.mesh, m_Parts.size(), static_cast<int>(stretch.members.size()), 1,
                       &stretch.visible, stretch.version});
    for (const Member& member : stretch.members) m_Parts.push_back(MakePart(*member.model));
  }
  std::erase_if(m_Combined,
                [&](const auto& entry) { return m_Frame - entry.second.lastUsed > KeepUnusedFor; });
  Combined& combined = m_Combined[&camera];
  combined.lastUsed = m_Frame;
  Combine(combined, std::move(baked), view);
  m_Baked = &combined;
}

void ModelGroups::Combine(Combined& combined, std::vector<std::shared_ptr<const BakedMesh>> baked,
                          const Frustum& view) {
  if (baked != combined.sources) {
    combined.sources = std::move(baked);
    combined.firstIndex.clear();
    combined.inView.clear();
    auto mesh = std::make_shared<BakedMesh>();
    for (const auto& source : combined.sources) {
      const auto first = static_cast<Mesh::Index>(mesh->vertices.size());
      combined.firstIndex.push_back(mesh->indices.size());
      mesh->vertices.insert(mesh->vertices.end(), source->vertices.begin(), source->vertices.end());
      for (const Mesh::Index index : source->indices) mesh->indices.push_back(first + index);
    }
    combined.draw = {combined.sources.empty() ? nullptr : std::move(mesh), {}, ++m_Versions};
  }
  if (!combined.draw.mesh) return;
  // Each model is culled on its own: the corners of the pieces in view, where they lie in the mesh.
  std::vector<std::pair<size_t, size_t>> inView;
  for (size_t source = 0; source < combined.sources.size(); ++source)
    for (const BakedMesh::Piece& piece : combined.sources[source]->pieces)
      if (view.Touches(piece.bounds))
        inView.emplace_back(combined.firstIndex[source] + piece.first, piece.count);
  if (inView == combined.inView && !combined.draw.visible.empty()) return;
  combined.inView = std::move(inView);
  combined.draw.visible = Gather(combined.draw.mesh->indices, combined.inView);
  combined.draw.version = ++m_Versions;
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
                [&](const auto& entry) { return m_Frame - entry.second.lastUsed > KeepUnusedFor; });
}

}  // namespace Engine
