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

/// How many steps a shadow's soft edge has: each costs a pass over the casters and what they darken.
constexpr size_t SoftStepCount = 2;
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

// All lighting is done per vertex.
constexpr std::string_view LitVertexShader = R"(
uniform mat4 worldToClip;
uniform vec3 toSun, halfway, sun, sky, ground;
out vec4 lit;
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
  vec4 inShade = vec4(paint * mix(ambient + deepening, vec3(1.0), unlit), alpha);
  vec3 fromSun = (paint * (sun - deepening) * max(facing, 0.0) + gloss * alpha) * (1.0 - unlit);
  lit = inShade + vec4(fromSun, 0.0);
  gl_Position = worldToClip * vec4(world, 1.0);
})";

// A baked corner is already in the world and lit.
constexpr std::string_view BakedVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 2) in vec3 color;
uniform mat4 worldToClip;
out vec4 lit;
void main() {
  lit = vec4(color, 1.0);
  gl_Position = worldToClip * vec4(position, 1.0);
})";

constexpr std::string_view LitFragmentShader = R"(
in vec4 lit;
out vec4 result;
void main() { result = lit; })";

// A caster pressed flat onto the floor along the sunlight, a little to one side for one step of the soft
// edge.
constexpr std::string_view FlatShadowVertexShader = R"(
uniform mat4 worldToClip;
uniform vec3 sunTravel;
uniform float floorHeight;
uniform vec2 shift;
void main() {
  ReadPart();
  vec3 world = position * worldRows;
  vec3 n = normalToWorld * normal;
  // Below the floor, the foot of a wall stays where it stands, and what lies flat sinks out of sight under
  // the ground, so that it casts nothing.
  if (world.y >= floorHeight) {
    world += sunTravel * ((floorHeight - world.y) / sunTravel.y);
  } else if (abs(n.y) < 0.7 * length(n)) {
    world.y = floorHeight;
  } else {
    world.y -= 1.0;
  }
  world.xz += shift;
  gl_Position = worldToClip * vec4(world, 1.0);
})";

// A baked corner already lies on the floor.
constexpr std::string_view BakedShadowVertexShader = R"(
layout(location = 0) in vec3 position;
uniform mat4 worldToClip;
uniform vec2 shift;
void main() { gl_Position = worldToClip * vec4(position.x + shift.x, position.y, position.z + shift.y, 1.0); })";

constexpr std::string_view FlatShadowFragmentShader = R"(
uniform vec3 shade;
out vec4 result;
void main() { result = vec4(shade, 1.0); })";

/// What level ground keeps of its light where the sun is hidden, as the lit shader works it out: the sky's
/// light and the deepening of the colour, over that and the sunlight. The deepening is taken half way
/// between the grey of paving and the green of grass, the two that shadows fall on most.
Vec3 ShadeOfLevelGround(const Daylight& light) {
  constexpr Vec3 Deepening(-0.024f, -0.003f, -0.046f);
  const float facing = std::max(-light.direction.y, 0.f);
  const Vec3 sky(light.sky.r, light.sky.g, light.sky.b), sun(light.sun.r, light.sun.g, light.sun.b);
  return (sky + Deepening) / (sky + Deepening + (sun - Deepening) * facing);
}

/// The steps of a shadow's soft edge, in units of the sun view's softness: each darkens by its share.
constexpr std::array<Vec2, SoftStepCount> SoftSteps = [] {
  std::array<Vec2, SoftStepCount> steps;
  const std::array<Vec2, 4> all{Vec2(-1.1f, -0.45f), Vec2(1.1f, 0.45f), Vec2(0.45f, -1.1f),
                                Vec2(-0.45f, 1.1f)};
  std::copy_n(all.begin(), SoftStepCount, steps.begin());
  return steps;
}();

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

MeshPainter::Programs::Programs(std::string_view vertexMain, std::string_view bakedVertex,
                                std::string_view fragment, int mostParts)
    : instanced(std::string(VertexInputs) + std::string(InstanceInputs) + std::string(vertexMain), fragment),
      grouped("#define PartVectors " + std::to_string(mostParts * VectorsPerPart) + "\n" +
                  std::string(VertexInputs) + std::string(PartInputs) + std::string(vertexMain),
              fragment),
      baked(bakedVertex, fragment) {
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

MeshPainter::DeviceBakedMesh::DeviceBakedMesh(const BakedMesh& mesh) {
  using Vertex = BakedMesh::Vertex;
  glBindVertexArray(layout);
  Upload(GL_ARRAY_BUFFER, vertices, std::span(mesh.vertices), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  Gl::SetAttribute(Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  Gl::SetAttribute(VertexColor, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
}

MeshPainter::MeshPainter()
    : m_MostParts(PartsOfDevice()),
      m_PartsAlignment(PartsAlignment()),
      m_Lit(LitVertexShader, BakedVertexShader, LitFragmentShader, m_MostParts),
      m_FlatShadows(FlatShadowVertexShader, BakedShadowVertexShader, FlatShadowFragmentShader, m_MostParts) {}

void MeshPainter::PaintLasting(const ModelGroups& seen, const Mat4& worldToClip, RenderStats& stats) {
  // The stretches hold the ground, which hides much of the sea, and the small things on it first, so that
  // what they hide is never shaded. The device starts on them once the first 20,000 triangles are sent: a
  // flush of its own after the stretches would make the device's threads wait for each other once more.
  m_Lit.baked.Use();
  Set(m_Lit.baked, "worldToClip", worldToClip);
  PaintBaked(seen.Baked(), m_Lit.baked, stats);
}

void MeshPainter::PaintSolid(const MeshBatches& visible, const ModelGroups& groups, const Mat4& worldToClip,
                             Vec3 viewDirection, const Daylight& light, RenderStats& stats) {
  for (const Gl::Program* program : {&m_Lit.grouped, &m_Lit.instanced}) {
    program->Use();
    Set(*program, "worldToClip", worldToClip);
    Set(*program, "toSun", -light.direction);
    // Half way between the sun and the eye, where the highlight is brightest.
    Set(*program, "halfway", -glm::normalize(light.direction + viewDirection));
    Set(*program, "sun", light.sun);
    Set(*program, "sky", light.sky);
    Set(*program, "ground", light.ground);
  }
  m_Stream = 0;
  UploadInstances(visible);
  UploadParts(groups);
  const Calls& calls = m_Calls[m_Stream];
  PaintGroups(std::span(calls.all).subspan(calls.figures), m_Lit.grouped, stats);
  PaintGroups(std::span(calls.all).first(calls.figures), m_Lit.grouped, stats);
  m_Lit.instanced.Use();
  Paint(visible.Solid(), true, stats);
}

void MeshPainter::PaintTranslucent(const MeshBatches& visible, RenderStats& stats) {
  m_Lit.instanced.Use();
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  Paint(visible.Translucent(), true, stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void MeshPainter::PaintShadows(const MeshBatches& casters, const ModelGroups& groups, const Mat4& worldToClip,
                               const Daylight& light, float softness, RenderStats& stats) {
  const Vec3 shade = glm::pow(ShadeOfLevelGround(light), Vec3(1.f / static_cast<float>(SoftSteps.size())));
  m_FlatShadows.baked.Use();
  Set(m_FlatShadows.baked, "worldToClip", worldToClip);
  Set(m_FlatShadows.baked, "shade", shade);
  for (const Gl::Program* program : {&m_FlatShadows.instanced, &m_FlatShadows.grouped}) {
    program->Use();
    Set(*program, "worldToClip", worldToClip);
    Set(*program, "sunTravel", light.direction);
    Set(*program, "shade", shade);
    glUniform1f(program->Uniform("floorHeight"), light.floor);
  }
  m_Stream = 1;
  UploadInstances(casters);
  UploadParts(groups);

  // Each step darkens by its share and marks what it darkened in a stencil bit of its own, so that shadows
  // that overlap darken only once.
  glEnable(GL_BLEND);
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  glDepthMask(GL_FALSE);
  glEnable(GL_STENCIL_TEST);
  glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
  for (size_t step = 0; step < SoftSteps.size(); ++step) {
    const GLuint bit = 1u << step;
    glStencilMask(bit);
    glStencilFunc(GL_EQUAL, 0, bit);
    const Vec2 shift = SoftSteps[step] * softness;
    for (const Gl::Program* program :
         {&m_FlatShadows.instanced, &m_FlatShadows.grouped, &m_FlatShadows.baked}) {
      program->Use();
      glUniform2f(program->Uniform("shift"), shift.x, shift.y);
    }
    PaintBaked(groups.Baked(), m_FlatShadows.baked, stats);
    PaintGroups(m_Calls[1].all, m_FlatShadows.grouped, stats);
    m_FlatShadows.instanced.Use();
    Paint(casters.Solid(), true, stats);
  }
  glDisable(GL_STENCIL_TEST);
  glStencilMask(0xff);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  m_Stream = 0;
}

void MeshPainter::ReleaseUnused() {
  std::erase_if(m_Meshes, [](const auto& entry) { return entry.first.expired(); });
  std::erase_if(m_PartMeshes, [](const auto& entry) { return entry.first.expired(); });
  std::erase_if(m_BakedMeshes, [](const auto& entry) { return entry.first.expired(); });
}

void MeshPainter::UploadParts(const ModelGroups& groups) {
  // Each call's parts start where the device can bind them, and a whole block can be read from there.
  using Part = ModelGroups::Part;
  const GLintptr block = static_cast<GLintptr>(m_MostParts * sizeof(Part));
  Calls& calls = m_Calls[m_Stream];
  calls.all.clear();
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
        calls.all.push_back({&draw, offset, instances});
      }
    }
  };
  add(groups.FigureDraws());
  calls.figures = calls.all.size();
  add(groups.StretchDraws());
  if (calls.all.empty()) return;

  m_Parts[m_Stream].Fill(GL_UNIFORM_BUFFER, std::as_bytes(std::span(m_PartBytes)),
                         static_cast<GLsizeiptr>(calls.all.back().offset + block));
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
    DevicePartMesh& device = m_PartMeshes.try_emplace(draw->mesh, *draw->mesh).first->second;
    glBindVertexArray(device.layout);
    // The layout keeps the corners in view once they are bound to it.
    if (draw->visible && std::exchange(device.version, draw->version) != draw->version)
      Upload(GL_ELEMENT_ARRAY_BUFFER, device.visible, std::span(*draw->visible), GL_DYNAMIC_DRAW);
    glBindBufferRange(GL_UNIFORM_BUFFER, 0, m_Parts[m_Stream].buffer, offset, block);
    glUniform1i(partsPerInstance, draw->partsPerInstance);
    glDrawElementsInstanced(GL_TRIANGLES, 3 * draw->TriangleCount(), GL_UNSIGNED_INT, nullptr, instances);
    Drew(instances * draw->TriangleCount(), stats);
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
}

void MeshPainter::PaintBaked(const ModelGroups::BakedDraw& draw, const Gl::Program& program,
                             RenderStats& stats) {
  if (!draw.mesh || draw.visible.empty()) return;
  program.Use();
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  DeviceBakedMesh& device = m_BakedMeshes.try_emplace(draw.mesh, *draw.mesh).first->second;
  glBindVertexArray(device.layout);
  if (std::exchange(device.version, draw.version) != draw.version)
    Upload(GL_ELEMENT_ARRAY_BUFFER, device.indices, std::span(draw.visible), GL_DYNAMIC_DRAW);
  // In pieces, so that the device starts on the first while the rest is sent.
  for (int first = 0; first < draw.TriangleCount(); first += FlushEvery) {
    const int count = std::min(FlushEvery, draw.TriangleCount() - first);
    glDrawElements(GL_TRIANGLES, 3 * count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(3 * sizeof(Mesh::Index) * static_cast<size_t>(first)));
    Drew(count, stats);
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
}

void MeshPainter::Drew(int triangles, RenderStats& stats) {
  ++stats.drawCalls;
  stats.triangles += triangles;
  m_Unflushed += triangles;
  if (m_Unflushed >= FlushEvery) Flush();
}

void MeshPainter::Flush() {
  if (m_Unflushed == 0) return;
  glFlush();
  m_Unflushed = 0;
}

void MeshPainter::Stream::Fill(GLenum target, std::span<const std::byte> data, GLsizeiptr reserve) {
  // The buffer only grows, by doubling, so that the device does not free and take memory for it every pass.
  const auto bytes = std::max(reserve, static_cast<GLsizeiptr>(data.size()));
  glBindBuffer(target, buffer);
  if (bytes > capacity) {
    capacity = std::max(bytes, 2 * capacity);
    glBufferData(target, capacity, nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(target, 0, static_cast<GLsizeiptr>(data.size()), data.data());
}

void MeshPainter::UploadInstances(const MeshBatches& batches) {
  m_Instances[m_Stream].Fill(GL_ARRAY_BUFFER, std::as_bytes(batches.Instances()), 0);
}

void MeshPainter::Paint(std::span<const MeshBatches::Batch> batches, bool cull, RenderStats& stats) {
  if (cull) glEnable(GL_CULL_FACE);
  for (const auto& [mesh, mirrored, first, count] : batches) {
    glBindVertexArray(m_Meshes.try_emplace(mesh, *mesh).first->second.layout);
    glBindBuffer(GL_ARRAY_BUFFER, m_Instances[m_Stream].buffer);
    PointAtInstance(first);
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, 3 * mesh->TriangleCount(), GL_UNSIGNED_INT, nullptr, count);
    Drew(count * mesh->TriangleCount(), stats);
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
}

}  // namespace Engine
