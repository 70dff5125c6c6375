#include "platform/engine/render/MeshPainter.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <tuple>

namespace Engine {
namespace {

/// The pool's texture is this wide, a constant so that a vertex finds its texels without a division.
constexpr int PoolWidth = 2048;

enum Attribute : GLuint {
  Position,
  Normal,
  VertexColor,
  WorldRows,
  Tint = WorldRows + 3,
  Unlit,
  PoolSlot,
  NormalToWorld
};

// A vertex shader starts with one of these two ways to its vertex: from the mesh's own buffers, or from the
// pool of small meshes, where each instance names its mesh's first texel.
constexpr std::string_view OwnVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
void Load() {})";

constexpr std::string_view PooledVertex = R"(
uniform highp sampler2D pool;
layout(location = 8) in float poolSlot;
vec4 position, color;
vec3 normal;
vec4 Texel(int index) { return texelFetch(pool, ivec2(index % poolWidth, index / poolWidth), 0); }
void Load() {
  int first = int(poolSlot) + 3 * gl_VertexID;
  position = vec4(Texel(first).xyz, 1.0);
  normal = Texel(first + 1).xyz;
  color = Texel(first + 2);
})";

constexpr std::string_view DepthVertexShader = R"(
layout(location = 3) in mat3x4 worldRows;
uniform mat4 worldToClip;
void main() {
  Load();
  gl_Position = worldToClip * vec4(position * worldRows, 1.0);
})";

constexpr std::string_view DepthFragmentShader = "void main() {}";

// All lighting is done per vertex; a pixel only looks up how much of the sun reaches it.
constexpr std::string_view LitVertexShader = R"(
layout(location = 3) in mat3x4 worldRows;
layout(location = 6) in vec4 tint;
layout(location = 7) in float unlit;
layout(location = 9) in mat3 normalToWorld;
uniform mat4 worldToClip, worldToShadow;
uniform vec3 toSun, halfway, sun, sky, ground;
uniform float shadowTexel;
out vec4 inShade;
out vec3 fromSun, shadowPoint;
void main() {
  Load();
  vec3 world = position * worldRows;
  vec3 n = normalize(normalToWorld * normal);
  float facing = dot(n, toSun);
  // The twelfth power of the highlight, in multiplications, which cost a vertex far less than a power.
  float highlight = max(dot(n, halfway), 0.0), squared = highlight * highlight, fourth = squared * squared;
  float gloss = 0.12 * fourth * fourth * fourth * (1.0 - n.y * n.y);
  // Walls get back some of the light that falls on the ground before them.
  vec3 ambient = mix(ground, sky, 0.5 + 0.5 * n.y) * (1.0 + 0.06 * (1.0 - n.y * n.y) + 0.04 * min(facing, 0.0));

  float alpha = color.a * tint.a;
  vec3 paint = color.rgb * tint.rgb * 2.0 * alpha;
  // Shade deepens a colour instead of greying it; the sunlight takes that back.
  vec3 deepening = 0.16 * (color.rgb - max(color.r, max(color.g, color.b)));
  inShade = vec4(paint * mix(ambient + deepening, vec3(1.0), unlit), alpha);
  fromSun = (paint * (sun - deepening) * max(facing, 0.0) + gloss * alpha) * (1.0 - unlit);

  // Looking up a point just off the surface keeps the surface from shadowing itself.
  shadowPoint = (worldToShadow * vec4(world + (2.0 * n + 0.5 * toSun) * shadowTexel, 1.0)).xyz * 0.5 + 0.5;
  gl_Position = worldToClip * vec4(world, 1.0);
})";

constexpr std::string_view LitFragmentShader = R"(
in vec4 inShade;
in vec3 fromSun;
out vec4 result;
void main() { result = inShade + vec4(fromSun, 0.0); })";

constexpr std::string_view ShadowedFragmentShader = R"(
uniform highp sampler2DShadow shadowMap;
uniform float blur;
in vec4 inShade;
in vec3 fromSun, shadowPoint;
out vec4 result;
float Tap(float x, float y) { return texture(shadowMap, shadowPoint + vec3(x, y, 0.0) * blur); }
void main() {
  float sunlit = (Tap(-1.1, -0.45) + Tap(0.45, -1.1) + Tap(1.1, 0.45) + Tap(-0.45, 1.1)) / 4.0;
  result = inShade + vec4(fromSun * sunlit, 0.0);
})";

void Set(const Gl::Program& program, const char* name, const Mat4& value) {
  glUniformMatrix4fv(program.Uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}

void Set(const Gl::Program& program, const char* name, auto rgb) {
  glUniform3f(program.Uniform(name), rgb.r, rgb.g, rgb.b);
}

template <class T>
void Upload(GLenum target, GLuint buffer, std::span<const T> data, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

/// The instance attributes from the bound array buffer, from the given instance on: ES 3.0 cannot start a
/// draw at a given instance, so the attributes are moved instead.
template <class Instance>
void PointAtInstance(size_t index) {
  const auto point = [&](GLuint attribute, int floats, size_t offset) {
    Gl::SetAttribute(attribute, floats, GL_FLOAT, sizeof(Instance), index * sizeof(Instance) + offset);
    glVertexAttribDivisor(attribute, 1);
  };
  for (GLuint row = 0; row < 3; ++row)
    point(WorldRows + row, 4, offsetof(Instance, worldRows) + row * sizeof(Vec4));
  for (GLuint column = 0; column < 3; ++column)
    point(NormalToWorld + column, 3, offsetof(Instance, normalToWorld) + column * sizeof(Vec3));
  point(Tint, 4, offsetof(Instance, tint));
  point(Unlit, 1, offsetof(Instance, unlit));
  if constexpr (requires { Instance::poolSlot; }) point(PoolSlot, 1, offsetof(Instance, poolSlot));
}

std::string Source(std::string_view vertex, std::string_view main) {
  return "const int poolWidth = " + std::to_string(PoolWidth) + ";\n" + std::string(vertex) +
         std::string(main);
}

/// Pooled meshes have at most this many vertices, three to a triangle.
constexpr int PoolMeshLimit = 3 * 2048;
/// Past half this, the pool forgets every mesh and fills again with those still drawn.
constexpr size_t PoolTexelLimit = size_t{PoolWidth} * 2048;

}  // namespace

MeshPainter::DeviceMesh::DeviceMesh(const Mesh& mesh) {
  using Vertex = Mesh::Vertex;
  glBindVertexArray(layout);
  Upload(GL_ARRAY_BUFFER, vertices, std::span(mesh.Vertices()), GL_STATIC_DRAW);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices, std::span(mesh.Indices()), GL_STATIC_DRAW);
  Gl::SetAttribute(Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Gl::SetAttribute(Normal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  Gl::SetAttribute(VertexColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

MeshPainter::MeshPainter()
    : m_Depth{Gl::Program(Source(OwnVertex, DepthVertexShader), DepthFragmentShader),
              Gl::Program(Source(PooledVertex, DepthVertexShader), DepthFragmentShader)},
      m_Lit{Gl::Program(Source(OwnVertex, LitVertexShader), LitFragmentShader),
            Gl::Program(Source(PooledVertex, LitVertexShader), LitFragmentShader)},
      m_Shadowed{Gl::Program(Source(OwnVertex, LitVertexShader), ShadowedFragmentShader),
                 Gl::Program(Source(PooledVertex, LitVertexShader), ShadowedFragmentShader)} {}

void MeshPainter::PaintDepth(const MeshBatches& casters, const Mat4& worldToClip, RenderStats& stats) {
  PaintSolid(
      casters, m_Depth, [&](const Gl::Program& program) { Set(program, "worldToClip", worldToClip); }, stats);
}

void MeshPainter::PaintLit(const MeshBatches& visible, const Mat4& worldToClip, Vec3 viewDirection,
                           const Daylight& light, const ShadowMap* shadows, RenderStats& stats) {
  const Programs& programs = shadows ? m_Shadowed : m_Lit;
  // Half way between the sun and the eye, where the highlight is brightest.
  const Vec3 halfway = -glm::normalize(light.direction + viewDirection);
  const auto setUp = [&](const Gl::Program& program) {
    Set(program, "worldToClip", worldToClip);
    Set(program, "toSun", -light.direction);
    Set(program, "halfway", halfway);
    Set(program, "sun", light.sun);
    Set(program, "sky", light.sky);
    Set(program, "ground", light.ground);
    if (shadows) {
      Set(program, "worldToShadow", shadows->WorldToClip());
      glUniform1f(program.Uniform("shadowTexel"), shadows->TexelSize());
      glUniform1f(program.Uniform("blur"), 1.f / ShadowMap::Size);
      glUniform1i(program.Uniform("shadowMap"), 0);
      glActiveTexture(GL_TEXTURE0);
      glBindTexture(GL_TEXTURE_2D, shadows->Texture());
    }
  };
  PaintSolid(visible, programs, setUp, stats);
  programs.own.Use();
  setUp(programs.own);
  UploadInstances(visible);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  Paint(visible.Translucent(), stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void MeshPainter::ReleaseUnused() {
  std::erase_if(m_Meshes, [](const auto& entry) { return entry.first.expired(); });
  std::erase_if(m_PoolSlots, [](const auto& entry) { return entry.first.expired(); });
}

void MeshPainter::UploadInstances(const MeshBatches& batches) {
  Upload(GL_ARRAY_BUFFER, m_Instances, batches.Instances(), GL_STREAM_DRAW);
}

void MeshPainter::PaintSolid(const MeshBatches& batches, const Programs& programs,
                             const std::function<void(const Gl::Program&)>& setUp, RenderStats& stats) {
  // Small meshes go into the pool and are drawn in as few calls as there are sizes of draw; the rest, first
  // the pool's and then theirs, from small to large as the batches come.
  std::vector<MeshBatches::Batch> own;
  m_Pooled.clear();
  if (m_PoolTexels.size() > PoolTexelLimit / 2) {
    m_PoolSlots.clear();
    m_PoolTexels.clear();
  }
  for (const MeshBatches::Batch& batch : batches.Solid()) {
    const int vertexCount = 3 * static_cast<int>(batch.mesh->TriangleCount());
    if (vertexCount > PoolMeshLimit) {
      own.push_back(batch);
      continue;
    }
    const float slot = static_cast<float>(PoolSlotOf(batch.mesh));
    for (const MeshBatches::Instance& instance : batches.Instances().subspan(batch.first, batch.count)) {
      m_Pooled.push_back({instance.worldRows, instance.normalToWorld, instance.tint, instance.unlit, slot,
                          vertexCount, batch.mirrored});
    }
    stats.triangles += batch.count * batch.mesh->TriangleCount();
  }

  if (!m_Pooled.empty()) {
    std::ranges::stable_sort(m_Pooled, {},
                             [](const PooledInstance& p) { return std::tie(p.vertexCount, p.mirrored); });
    UploadPool();
    programs.pooled.Use();
    setUp(programs.pooled);
    glUniform1i(programs.pooled.Uniform("pool"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, m_PoolTexture);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(m_PoolLayout);
    Upload(GL_ARRAY_BUFFER, m_PoolInstances, std::span<const PooledInstance>(m_Pooled), GL_STREAM_DRAW);
    glEnable(GL_CULL_FACE);
    for (size_t first = 0; first < m_Pooled.size();) {
      size_t end = first;
      while (end < m_Pooled.size() && m_Pooled[end].vertexCount == m_Pooled[first].vertexCount &&
             m_Pooled[end].mirrored == m_Pooled[first].mirrored)
        ++end;
      PointAtInstance<PooledInstance>(first);
      glFrontFace(m_Pooled[first].mirrored ? GL_CCW : GL_CW);
      glDrawArraysInstanced(GL_TRIANGLES, 0, m_Pooled[first].vertexCount, static_cast<GLsizei>(end - first));
      ++stats.drawCalls;
      first = end;
    }
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
  }

  programs.own.Use();
  setUp(programs.own);
  UploadInstances(batches);
  Paint(own, stats);
}

int MeshPainter::PoolSlotOf(const std::shared_ptr<const Mesh>& mesh) {
  if (const auto found = m_PoolSlots.find(mesh); found != m_PoolSlots.end()) return found->second;
  const int first = static_cast<int>(m_PoolTexels.size());
  const auto& vertices = mesh->Vertices();
  for (const auto index : mesh->Indices()) {
    const Mesh::Vertex& vertex = vertices[index];
    m_PoolTexels.emplace_back(vertex.position, 1.f);
    m_PoolTexels.emplace_back(vertex.normal, 0.f);
    m_PoolTexels.push_back(Vec4(vertex.color[0], vertex.color[1], vertex.color[2], vertex.color[3]) / 255.f);
  }
  m_PoolSlots.emplace(mesh, first);
  m_PoolChanged = true;
  return first;
}

void MeshPainter::UploadPool() {
  if (!m_PoolChanged) return;
  m_PoolChanged = false;
  const int rows = static_cast<int>((m_PoolTexels.size() + PoolWidth - 1) / PoolWidth);
  m_PoolTexels.resize(size_t{PoolWidth} * rows);
  glBindTexture(GL_TEXTURE_2D, m_PoolTexture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, PoolWidth, rows, 0, GL_RGBA, GL_FLOAT, m_PoolTexels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindTexture(GL_TEXTURE_2D, 0);
}

void MeshPainter::Paint(std::span<const MeshBatches::Batch> batches, RenderStats& stats) {
  glEnable(GL_CULL_FACE);
  for (const auto& [mesh, mirrored, first, count] : batches) {
    glBindVertexArray(m_Meshes.try_emplace(mesh, *mesh).first->second.layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Instances);
    PointAtInstance<MeshBatches::Instance>(first);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, 3 * mesh->TriangleCount(), GL_UNSIGNED_INT, nullptr, count);
    ++stats.drawCalls;
    stats.triangles += count * mesh->TriangleCount();
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
}

}  // namespace Engine
