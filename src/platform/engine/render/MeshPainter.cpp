#include "platform/engine/render/MeshPainter.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>
#include <string>

namespace Engine {
namespace {

enum Attribute : GLuint {
  Position,
  Normal,
  VertexColor,
  WorldRows,
  Tint = WorldRows + 3,
  Unlit,
  NormalToWorld
};

constexpr std::string_view VertexInputs = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in mat3x4 worldRows;
)";

constexpr std::string_view DepthVertexShader = R"(
uniform mat4 worldToClip;
void main() {
  gl_Position = worldToClip * vec4(position * worldRows, 1.0);
})";

constexpr std::string_view DepthFragmentShader = "void main() {}";

// All lighting is done per vertex; a pixel only looks up how much of the sun reaches it.
constexpr std::string_view LitVertexShader = R"(
layout(location = 6) in vec4 tint;
layout(location = 7) in float unlit;
layout(location = 8) in mat3 normalToWorld;
uniform mat4 worldToClip, worldToShadow;
uniform vec3 toSun, halfway, sun, sky, ground;
uniform float shadowTexel;
out vec4 inShade;
out vec3 fromSun, shadowPoint;
void main() {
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
void PointAtInstance(size_t index) {
  using Instance = MeshBatches::Instance;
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
}

Gl::Program Build(std::string_view vertexMain, std::string_view fragment) {
  return Gl::Program(std::string(VertexInputs) + std::string(vertexMain), fragment);
}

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
    : m_Depth(Build(DepthVertexShader, DepthFragmentShader)),
      m_Lit(Build(LitVertexShader, LitFragmentShader)),
      m_Shadowed(Build(LitVertexShader, ShadowedFragmentShader)) {}

void MeshPainter::PaintDepth(const MeshBatches& casters, const Mat4& worldToClip, RenderStats& stats) {
  m_Depth.Use();
  Set(m_Depth, "worldToClip", worldToClip);
  UploadInstances(casters);
  Paint(casters.Solid(), stats);
}

void MeshPainter::PaintLit(const MeshBatches& visible, const Mat4& worldToClip, Vec3 viewDirection,
                           const Daylight& light, const ShadowMap* shadows, RenderStats& stats) {
  const Gl::Program& program = shadows ? m_Shadowed : m_Lit;
  program.Use();
  Set(program, "worldToClip", worldToClip);
  Set(program, "toSun", -light.direction);
  // Half way between the sun and the eye, where the highlight is brightest.
  Set(program, "halfway", -glm::normalize(light.direction + viewDirection));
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
  UploadInstances(visible);
  Paint(visible.Solid(), stats);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  Paint(visible.Translucent(), stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void MeshPainter::ReleaseUnused() {
  std::erase_if(m_Meshes, [](const auto& entry) { return entry.first.expired(); });
}

void MeshPainter::UploadInstances(const MeshBatches& batches) {
  // The buffer only grows, by doubling, so that the device does not free and take memory for it every pass.
  const auto bytes = static_cast<GLsizeiptr>(batches.Instances().size_bytes());
  glBindBuffer(GL_ARRAY_BUFFER, m_Instances);
  if (bytes > m_InstanceCapacity) {
    m_InstanceCapacity = std::max(bytes, 2 * m_InstanceCapacity);
    glBufferData(GL_ARRAY_BUFFER, m_InstanceCapacity, nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, batches.Instances().data());
}

void MeshPainter::Paint(std::span<const MeshBatches::Batch> batches, RenderStats& stats) {
  glEnable(GL_CULL_FACE);
  for (const auto& [mesh, mirrored, first, count] : batches) {
    glBindVertexArray(m_Meshes.try_emplace(mesh, *mesh).first->second.layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Instances);
    PointAtInstance(first);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, 3 * mesh->TriangleCount(), GL_UNSIGNED_INT, nullptr, count);
    ++stats.drawCalls;
    stats.triangles += count * mesh->TriangleCount();
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
}

}  // namespace Engine
