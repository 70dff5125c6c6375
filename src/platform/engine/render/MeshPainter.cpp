#include "platform/engine/render/MeshPainter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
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
  NormalToWorld,
  PartIndex = NormalToWorld + 3
};

/// A few more triangles than this go to the device before it is told to start on them.
constexpr int FlushEvery = 20'000;
/// The largest block of parts asked for, even of a device that takes more.
constexpr GLint LargestPartBlock = 56 * 1024;
constexpr int VectorsPerPart = sizeof(ModelGroups::Part) / sizeof(Vec4);

constexpr std::string_view VertexInputs = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
)";

constexpr std::string_view InstanceInputs = R"(
layout(location = 3) in mat3x4 worldRows;
layout(location = 6) in vec4 tint;
layout(location = 7) in float unlit;
layout(location = 8) in mat3 normalToWorld;
void ReadPart() {}
)";

// Each vertex names its part, whose placement and look the block holds for every instance.
constexpr std::string_view PartInputs = R"(
layout(location = 11) in float part;
layout(std140) uniform Parts { vec4 parts[PartVectors]; };
uniform int partsPerInstance;
mat3x4 worldRows;
mat3 normalToWorld;
vec4 tint;
float unlit;
void ReadPart() {
  int at = 7 * (gl_InstanceID * partsPerInstance + int(part));
  worldRows = mat3x4(parts[at], parts[at + 1], parts[at + 2]);
  normalToWorld = mat3(parts[at + 3].xyz, parts[at + 4].xyz, parts[at + 5].xyz);
  unlit = parts[at + 3].w;
  tint = parts[at + 6];
}
)";

constexpr std::string_view DepthVertexShader = R"(
uniform mat4 worldToClip;
void main() {
  ReadPart();
  gl_Position = worldToClip * vec4(position * worldRows, 1.0);
})";

constexpr std::string_view DepthFragmentShader = "void main() {}";

// All lighting is done per vertex; a pixel only looks up how much of the sun reaches it.
constexpr std::string_view LitVertexShader = R"(
uniform mat4 worldToClip, worldToShadow;
uniform vec3 toSun, halfway, sun, sky, ground;
uniform float shadowTexel;
out vec4 inShade;
out vec3 fromSun, shadowPoint;
void main() {
  ReadPart();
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

int PartsOfDevice() {
  GLint bytes = 0;
  glGetIntegerv(GL_MAX_UNIFORM_BLOCK_SIZE, &bytes);
  return std::min(bytes, LargestPartBlock) / static_cast<int>(sizeof(ModelGroups::Part));
}

GLintptr PartsAlignment() {
  GLint alignment = 1;
  glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &alignment);
  return std::max(alignment, 1);
}

GLintptr AlignUp(GLintptr offset, GLintptr alignment) {
  return (offset + alignment - 1) / alignment * alignment;
}

}  // namespace

MeshPainter::Programs::Programs(std::string_view vertexMain, std::string_view fragment, int mostParts)
    : instanced(std::string(VertexInputs) + std::string(InstanceInputs) + std::string(vertexMain), fragment),
      grouped("#define PartVectors " + std::to_string(mostParts * VectorsPerPart) + "\n" +
                  std::string(VertexInputs) + std::string(PartInputs) + std::string(vertexMain),
              fragment) {
  glUniformBlockBinding(grouped.Name(), glGetUniformBlockIndex(grouped.Name(), "Parts"), 0);
}

MeshPainter::DeviceMesh::DeviceMesh(const Mesh& mesh) {
  using Vertex = Mesh::Vertex;
  glBindVertexArray(layout);
  Upload(GL_ARRAY_BUFFER, vertices, std::span(mesh.Vertices()), GL_STATIC_DRAW);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices, std::span(mesh.Indices()), GL_STATIC_DRAW);
  Gl::SetAttribute(Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Gl::SetAttribute(Normal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  Gl::SetAttribute(VertexColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

MeshPainter::DevicePartMesh::DevicePartMesh(const PartMesh& mesh) {
  using Vertex = PartMesh::Vertex;
  glBindVertexArray(layout);
  Upload(GL_ARRAY_BUFFER, vertices, std::span(mesh.vertices), GL_STATIC_DRAW);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices, std::span(mesh.indices), GL_STATIC_DRAW);
  Gl::SetAttribute(Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Gl::SetAttribute(Normal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  Gl::SetAttribute(VertexColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  Gl::SetAttribute(PartIndex, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, part));
}

MeshPainter::MeshPainter()
    : m_MostParts(PartsOfDevice()),
      m_PartsAlignment(PartsAlignment()),
      m_Depth(DepthVertexShader, DepthFragmentShader, m_MostParts),
      m_Lit(LitVertexShader, LitFragmentShader, m_MostParts),
      m_Shadowed(LitVertexShader, ShadowedFragmentShader, m_MostParts) {}

void MeshPainter::PaintDepth(const MeshBatches& casters, const ModelGroups& groups, const Mat4& worldToClip,
                             RenderStats& stats) {
  UploadInstances(casters);
  UploadParts(groups);
  for (const Gl::Program* program : {&m_Depth.instanced, &m_Depth.grouped}) {
    program->Use();
    Set(*program, "worldToClip", worldToClip);
  }
  PaintGroups(std::span(m_Calls).first(m_FigureCalls), m_Depth.grouped, stats);
  m_Depth.instanced.Use();
  Paint(casters.Solid(), stats);
  PaintGroups(std::span(m_Calls).subspan(m_FigureCalls), m_Depth.grouped, stats);
}

void MeshPainter::PaintLit(const MeshBatches& visible, const ModelGroups& groups, const Mat4& worldToClip,
                           Vec3 viewDirection, const Daylight& light, const ShadowMap* shadows,
                           RenderStats& stats) {
  const Programs& programs = shadows ? m_Shadowed : m_Lit;
  for (const Gl::Program* program : {&programs.instanced, &programs.grouped}) {
    program->Use();
    Set(*program, "worldToClip", worldToClip);
    Set(*program, "toSun", -light.direction);
    // Half way between the sun and the eye, where the highlight is brightest.
    Set(*program, "halfway", -glm::normalize(light.direction + viewDirection));
    Set(*program, "sun", light.sun);
    Set(*program, "sky", light.sky);
    Set(*program, "ground", light.ground);
    if (shadows) {
      Set(*program, "worldToShadow", shadows->WorldToClip());
      glUniform1f(program->Uniform("shadowTexel"), shadows->TexelSize());
      glUniform1f(program->Uniform("blur"), 1.f / ShadowMap::Size);
      glUniform1i(program->Uniform("shadowMap"), 0);
    }
  }
  if (shadows) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadows->Texture());
  }
  UploadInstances(visible);
  UploadParts(groups);
  PaintGroups(std::span(m_Calls).first(m_FigureCalls), programs.grouped, stats);
  programs.instanced.Use();
  Paint(visible.Solid(), stats);
  PaintGroups(std::span(m_Calls).subspan(m_FigureCalls), programs.grouped, stats);
  programs.instanced.Use();
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  Paint(visible.Translucent(), stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void MeshPainter::ReleaseUnused() {
  std::erase_if(m_Meshes, [](const auto& entry) { return entry.first.expired(); });
  std::erase_if(m_PartMeshes, [](const auto& entry) { return entry.first.expired(); });
}

void MeshPainter::UploadParts(const ModelGroups& groups) {
  // Each call's parts start where the device can bind them, and a whole block can be read from there.
  using Part = ModelGroups::Part;
  const GLintptr block = static_cast<GLintptr>(m_MostParts * sizeof(Part));
  m_Calls.clear();
  m_PartBytes.clear();
  GLintptr end = 0;
  const auto add = [&](std::span<const ModelGroups::Draw> draws) {
    for (const ModelGroups::Draw& draw : draws) {
      const int perCall = m_MostParts / draw.partsPerInstance;
      for (int done = 0; done < draw.instances; done += perCall) {
        const int instances = std::min(perCall, draw.instances - done);
        const GLintptr offset = AlignUp(end, m_PartsAlignment);
        const auto parts = groups.Parts().subspan(draw.firstPart + done * draw.partsPerInstance,
                                                  instances * draw.partsPerInstance);
        m_PartBytes.resize(offset + parts.size_bytes());
        std::memcpy(m_PartBytes.data() + offset, parts.data(), parts.size_bytes());
        end = offset + static_cast<GLintptr>(parts.size_bytes());
        m_Calls.push_back({&draw, offset, instances});
      }
    }
  };
  add(groups.FigureDraws());
  m_FigureCalls = m_Calls.size();
  add(groups.StretchDraws());
  if (m_Calls.empty()) return;

  const auto bytes = static_cast<GLsizeiptr>(m_Calls.back().offset + block);
  glBindBuffer(GL_UNIFORM_BUFFER, m_Parts);
  if (bytes > m_PartsCapacity) {
    m_PartsCapacity = std::max(bytes, 2 * m_PartsCapacity);
    glBufferData(GL_UNIFORM_BUFFER, m_PartsCapacity, nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(m_PartBytes.size()), m_PartBytes.data());
}

void MeshPainter::PaintGroups(std::span<const GroupCall> calls, const Gl::Program& program,
                              RenderStats& stats) {
  if (calls.empty()) return;
  program.Use();
  const GLint partsPerInstance = program.Uniform("partsPerInstance");
  const auto block = static_cast<GLsizeiptr>(m_MostParts * sizeof(ModelGroups::Part));
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  for (const auto& [draw, offset, instances] : calls) {
    const PartMesh& mesh = *draw->mesh;
    glBindVertexArray(m_PartMeshes.try_emplace(draw->mesh, mesh).first->second.layout);
    glBindBufferRange(GL_UNIFORM_BUFFER, 0, m_Parts, offset, block);
    glUniform1i(partsPerInstance, draw->partsPerInstance);
    glDrawElementsInstanced(GL_TRIANGLES, 3 * mesh.TriangleCount(), GL_UNSIGNED_INT, nullptr, instances);
    Drew(instances * mesh.TriangleCount(), stats);
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
}

void MeshPainter::Drew(int triangles, RenderStats& stats) {
  ++stats.drawCalls;
  stats.triangles += triangles;
  m_Unflushed += triangles;
  if (m_Unflushed < FlushEvery) return;
  glFlush();
  m_Unflushed = 0;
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
    Drew(count * mesh->TriangleCount(), stats);
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
}

}  // namespace Engine
