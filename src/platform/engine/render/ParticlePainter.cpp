/*
 * Draws particles as camera-facing quads with a single instanced call. `Paint` first has `Collect`
 * gather one billboard for each particle in view from the systems on the roster, then uploads them
 * and draws four corners for each. The vertex shader makes the corners from the vertex number, and
 * the fragment shader draws the figure by formula, so no texture is needed.
 */
#include "platform/engine/render/ParticlePainter.h"

#include "platform/engine/render/Bounds.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Roster.h"

#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

namespace Engine {
namespace {

// Vertex numbers 0 to 3 give the corners (-1, -1), (1, -1), (-1, 1) and (1, 1), the order a
// triangle strip needs. The offset has w = 0, so only the camera's rotation acts on it and not its
// position.
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 center;
layout(location = 1) in vec3 halfSizeAndAngle;
layout(location = 2) in vec4 color;
layout(location = 3) in float shape;
uniform mat4 worldToClip, cameraToWorld;
out vec2 point;
flat out vec4 tint;
flat out int figure;
void main() {
  point = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
  tint = color;
  figure = int(shape);
  float c = cos(halfSizeAndAngle.z), s = sin(halfSizeAndAngle.z);
  vec2 offset = mat2(c, s, -s, c) * (point * halfSizeAndAngle.xy);
  gl_Position = worldToClip * (vec4(center, 1.0) + cameraToWorld * vec4(offset, 0.0, 0.0));
})";

// The figures are in the order of ParticleShape.
constexpr std::string_view FragmentShader = R"(
in vec2 point;
flat in vec4 tint;
flat in int figure;
out vec4 result;
float Within(float edge, float value) { return clamp((edge - value) / max(fwidth(value), 1e-4), 0.0, 1.0); }
void main() {
  float radius = length(point), disc = Within(1.0, radius), glow = pow(max(1.0 - radius, 0.0), 2.0);
  float cover = disc, white = 0.0;
  if (figure == 1) {
    cover = glow;
  } else if (figure == 2) {
    vec2 arms = pow(abs(point), vec2(0.6));
    cover = max(Within(1.0, arms.x + arms.y), glow);
    white = glow;
  } else if (figure == 3) {
    cover = 1.0;
  } else if (figure == 4) {
    white = Within(0.2, distance(point, vec2(-0.35, 0.4)));
    cover = max(disc * (0.2 + 0.8 * pow(radius, 5.0)), white);
  }
  result = vec4(mix(tint.rgb, vec3(1.0), white), 1.0) * cover * tint.a;
})";

constexpr float ConfettiAspect = 0.6f;

}  // namespace

ParticlePainter::ParticlePainter() : m_Program(VertexShader, FragmentShader) {
  glBindVertexArray(m_Layout);
  glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
  Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Billboard), offsetof(Billboard, center));
  Gl::SetAttribute(1, 3, GL_FLOAT, sizeof(Billboard), offsetof(Billboard, halfSizeAndAngle));
  Gl::SetAttribute(2, 4, GL_FLOAT, sizeof(Billboard), offsetof(Billboard, color));
  Gl::SetAttribute(3, 1, GL_FLOAT, sizeof(Billboard), offsetof(Billboard, shape));
  // Every attribute moves on once per instance, so all four corners read the same billboard.
  for (GLuint attribute = 0; attribute < 4; ++attribute) glVertexAttribDivisor(attribute, 1);
  glBindVertexArray(0);
}

void ParticlePainter::Paint(const Camera& camera, const Mat4& worldToClip, RenderStats& stats) {
  Collect(camera, worldToClip);
  if (m_Billboards.empty()) return;

  const auto count = static_cast<int>(m_Billboards.size());
  m_Program.Use();
  glUniformMatrix4fv(m_Program.Uniform("worldToClip"), 1, GL_FALSE, glm::value_ptr(worldToClip));
  glUniformMatrix4fv(m_Program.Uniform("cameraToWorld"), 1, GL_FALSE, glm::value_ptr(camera.CameraToWorld()));
  glBindVertexArray(m_Layout);
  glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
  glBufferData(GL_ARRAY_BUFFER, count * GLsizeiptr{sizeof(Billboard)}, m_Billboards.data(), GL_STREAM_DRAW);
  glEnable(GL_BLEND);
  // The shader has already multiplied the colour by cover and alpha, so the source is added with a
  // factor of one.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The billboards are not sorted by depth, so writing depth would let the faint edge of one cut
  // away those behind it.
  glDepthMask(GL_FALSE);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
  ++stats.drawCalls;
  stats.triangles += 2 * count;
}

void ParticlePainter::Collect(const Camera& camera, const Mat4& worldToClip) {
  const Frustum view(worldToClip);
  m_Billboards.clear();
  for (const ParticleSystem* system : Roster<ParticleSystem>::Current()) {
    if (!camera.Sees(system->Object())) continue;
    for (const Particle& particle : system->Particles()) {
      const float size = system->SizeOf(particle);
      // The box reaches a full `size` to each side, while the quad's corners lie at most about
      // 0.71 of it from the centre, so the test holds at any angle.
      if (!view.Touches({particle.position - size, particle.position + size})) continue;
      Vec2 half(size / 2);
      // The height swings with the angle to look like tumbling: full at 0, edge-on at 45 degrees
      // and turned over at 90, where the cosine is -1.
      if (system->Shape() == ParticleShape::Confetti) half.y *= ConfettiAspect * std::cos(2 * particle.angle);
      m_Billboards.push_back({particle.position, Vec3(half, particle.angle), system->ColorOf(particle),
                              static_cast<float>(system->Shape())});
    }
  }
}

}  // namespace Engine
