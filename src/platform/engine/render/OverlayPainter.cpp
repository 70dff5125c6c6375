/*
 * Paints a draw list as textured quads, four vertices to an item, with premultiplied alpha. Both
 * public calls end in `Device::Paint`, which turns the items into vertices, uploads them and then
 * issues one draw for each batch under that batch's texture, stencil and clip. Vertices stand in
 * item order, so a batch finds its corners by its first item's number alone. Pictures without a
 * texture of their own come from a shared sheet, which may have to make room before the list is
 * built a second time.
 */
#include "platform/engine/render/OverlayPainter.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/engine/render/Gl.h"
#include "platform/engine/render/PictureSheet.h"
#include "platform/engine/render/RenderTexture.h"

namespace Engine {
namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 place;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec2 uv;
out vec4 tint;
void main() {
  uv = place;
  tint = vec4(color.rgb * color.a, color.a);
  gl_Position = toClip * vec4(position, 1.0);
})";

// The tint arrives already multiplied by its alpha, so the product is premultiplied if the texel
// is. A texel under `cutoff` is discarded, which also keeps it out of the stencil buffer; a cutoff
// of 0 discards none.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D picture;
uniform float cutoff;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() {
  vec4 texel = texture(picture, uv);
  if (texel.a < cutoff) discard;
  result = texel * tint;
})";

// Two triangles that share corners 0 and 2, so an item's four positions must run around its edge.
constexpr std::array<GLuint, 6> QuadIndices{0, 1, 2, 2, 3, 0};

struct Vertex {
  Vec3 position;
  Vec2 uv;
  glm::u8vec4 tint;
};

glm::ivec4 CurrentViewport() {
  glm::ivec4 viewport;
  glGetIntegerv(GL_VIEWPORT, glm::value_ptr(viewport));
  return viewport;
}

void Switch(GLenum capability, bool on) {
  on ? glEnable(capability) : glDisable(capability);
}

// `Tests` is indexed by the stencil's test, so its order must match that enum. OpenGL puts the
// reference on the left: GL_LESS passes where the reference is less than the stored value.
void ApplyStencil(const Stencil& stencil) {
  constexpr std::array<GLenum, 5> Tests{GL_ALWAYS, GL_EQUAL, GL_NOTEQUAL, GL_LESS, GL_GREATER};
  Switch(GL_STENCIL_TEST, stencil != Stencil{});
  glStencilFunc(Tests[static_cast<std::size_t>(stencil.test)], stencil.reference, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, stencil.writes ? GL_REPLACE : GL_KEEP);
  glColorMask(stencil.drawsColor, stencil.drawsColor, stencil.drawsColor, stencil.drawsColor);
}

// Turns a clip given in the list's units into whole pixels of the viewport. With 400 units across
// an 800 pixel viewport, x = 100 lands at -0.5 in clip space, which is the fraction 0.25 and so
// pixel 200, plus the viewport's own offset.
void ApplyClip(const std::optional<Rect>& clip, const Mat4& toClip, const glm::ivec4& viewport) {
  Switch(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const auto toPixel = [&](Vec2 point) {
    const Vec2 fraction = glm::clamp(Vec2(toClip * Vec4(point, 0, 1)) * 0.5f + 0.5f, 0.0f, 1.0f);
    return glm::ivec2(viewport) + glm::ivec2(glm::round(fraction * Vec2(viewport.z, viewport.w)));
  };
  const glm::ivec2 corner = toPixel(clip->min);
  // Both corners are rounded before the size is taken, so clips that share an edge also share it
  // in pixels. OpenGL rejects a negative size, hence the floor of 0 for an inside-out clip.
  const glm::ivec2 size = glm::max(toPixel(clip->max) - corner, 0);
  glScissor(corner.x, corner.y, size.x, size.y);
}

/// How many pixels one world unit covers at a point.
float PixelsPerUnit(const Mat4& toClip, Vec3 point, int viewportHeight) {
  // The length of the matrix's second row is how far clip y can move for one unit. For 600 units
  // over 1200 pixels that is 2/600, times 1200 / 2, or 2 pixels a unit. The lower bound on w keeps
  // points at or behind the eye from dividing by zero or turning the result negative.
  const float stretch = glm::length(Vec3(toClip[0].y, toClip[1].y, toClip[2].y));
  return stretch * static_cast<float>(viewportHeight) / 2 / std::max((toClip * Vec4(point, 1)).w, 0.01f);
}

}  // namespace

struct OverlayPainter::Device {
  Device() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array remembers this binding, so the index buffer needs no binding again as long
    // as `layout` is bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    Gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, tint));
    glBindVertexArray(0);
  }

  /// False if the sheet had no room for some picture, whose quad is then left empty.
  bool BuildVertices(const DrawList& list, const Mat4& toClip, int viewportHeight) {
    bool complete = true;
    vertices.clear();
    for (const DrawList::Batch& batch : list.Batches()) {
      for (const DrawList::Item& item : list.Items().subspan(batch.first, batch.count)) {
        // Detail is measured at the first corner and serves the whole item, even where perspective
        // makes its other corners nearer or farther.
        const float detail = item.scale * PixelsPerUnit(toClip, item.positions[0], viewportHeight);
        const auto region =
            batch.state.texture ? PictureSheet::Region{Vec2(0), Vec2(1)} : sheet.Find(item.picture, detail);
        if (!region) {
          complete = false;
          // The empty quad keeps its four places, because `Paint` computes index offsets from item
          // numbers and later items would otherwise shift.
          vertices.resize(vertices.size() + item.positions.size());
          continue;
        }
        const Vec4 color(item.tint.r, item.tint.g, item.tint.b, item.tint.a);
        // Adding a half rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128, while 1 becomes
        // 255.5 and is cut to 255.
        const glm::u8vec4 tint(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
        for (std::size_t i = 0; i < item.positions.size(); ++i) {
          vertices.push_back(
              {item.positions[i], glm::mix(region->bottomLeft, region->topRight, item.uvs[i]), tint});
        }
      }
    }
    return complete;
  }

  void Upload() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vertex), vertices.data(), GL_STREAM_DRAW);
    if (vertices.size() <= indexedVertices) return;

    // The indices depend only on the number of quads, so they are made again only when the
    // vertices outgrow them. Covering the vector's capacity rather than its size makes that rare.
    indexedVertices = vertices.capacity();
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < indexedVertices; first += 4) {
      for (const GLuint index : QuadIndices) indices.push_back(first + index);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLuint), indices.data(),
                 GL_STATIC_DRAW);
  }

  void Paint(const DrawList& list, const Mat4& toClip, RenderStats& stats) {
    const glm::ivec4 viewport = CurrentViewport();
    glActiveTexture(GL_TEXTURE0);
    // The second attempt's result is not looked at: a picture that still finds no room is an empty
    // quad in this painting.
    if (!BuildVertices(list, toClip, viewport.w)) {
      sheet.MakeRoom();
      BuildVertices(list, toClip, viewport.w);
    }
    Upload();

    shaders.Use();
    glUniformMatrix4fv(toClipUniform, 1, GL_FALSE, glm::value_ptr(toClip));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    for (const auto& [state, first, count] : list.Batches()) {
      const GLuint texture = state.texture ? state.texture->GlName() : sheet.Texture();
      if (texture == 0) continue;
      glBindTexture(GL_TEXTURE_2D, texture);
      // A batch that writes the stencil marks only texels that are at least half opaque, so a mask
      // follows the picture's shape and not its quad.
      glUniform1f(cutoffUniform, state.stencil.writes ? 0.5f : 0.0f);
      ApplyStencil(state.stencil);
      ApplyClip(state.clip, toClip, viewport);
      // Each item takes six indices of four bytes, so a batch that starts at item 3 reads from
      // byte 72.
      glDrawElements(GL_TRIANGLES, count * static_cast<int>(QuadIndices.size()), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(first * sizeof(QuadIndices)));
      ++stats.drawCalls;
      stats.triangles += 2 * count;
    }
    // Also puts the colour mask back, which a batch that only writes the stencil has turned off.
    ApplyStencil({});
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
  }

  Gl::Program shaders{VertexShader, FragmentShader};
  // Members are initialised in the order they are declared, so the uniforms must stay below
  // `shaders`.
  GLint toClipUniform = shaders.Uniform("toClip");
  GLint cutoffUniform = shaders.Uniform("cutoff");
  Gl::VertexArray layout;
  Gl::Buffer vertexBuffer;
  Gl::Buffer indexBuffer;
  PictureSheet sheet;
  std::vector<Vertex> vertices;
  std::size_t indexedVertices = 0;
};

OverlayPainter::OverlayPainter() : m_Device(std::make_unique<Device>()) {}

OverlayPainter::~OverlayPainter() = default;

void OverlayPainter::PaintWidgets(const DrawList& list, Vec2 screenSize, RenderStats& stats) {
  if (list.Items().empty()) return;
  glDisable(GL_DEPTH_TEST);
  if (std::ranges::any_of(list.Batches(),
                          [](const auto& batch) { return batch.state.stencil != Stencil{}; })) {
    glClear(GL_STENCIL_BUFFER_BIT);
  }
  Mat4 toClip = glm::ortho(0.0f, screenSize.x, 0.0f, screenSize.y);
  toClip[2].z = 0;  // A widget that is turned or placed out of the screen's plane stays whole.
  m_Device->Paint(list, toClip, stats);
}

void OverlayPainter::PaintInScene(const DrawList& list, const Mat4& worldToClip, RenderStats& stats) {
  if (!list.Items().empty()) m_Device->Paint(list, worldToClip, stats);
}

}  // namespace Engine
