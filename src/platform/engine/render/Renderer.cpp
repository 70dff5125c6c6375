#include "platform/engine/render/Renderer.h"

#include "platform/engine/render/Camera.h"
#include "platform/engine/render/MeshPainter.h"
#include "platform/engine/render/OverlayPainter.h"
#include "platform/engine/render/ParticlePainter.h"
#include "platform/engine/render/Roster.h"
#include "platform/engine/render/SceneText.h"
#include "platform/engine/render/Sun.h"
#include "platform/engine/render/SunView.h"
#include "platform/engine/render/Surface.h"
#include "platform/engine/widgets/Canvas.h"

#include <GLES2/gl2ext.h>

#include <algorithm>

namespace Engine {
namespace {

constexpr Color Black{0, 0, 0, 1};
constexpr int LargestTexture = 2048;
/// How many lasting triangles a scene must show to keep a picture of them. Copying the picture back costs the
/// device's threads about what 8,000 such triangles cost the main thread, measured in a scene of nothing
/// else; in a full scene the threads do it while the main thread sends the rest.
constexpr int KeepStillFrom = 4000;

Surface& Fit(std::optional<Surface>& surface, int width, int height) {
  if (!surface || surface->Width() != width || surface->Height() != height) surface.emplace(width, height);
  return *surface;
}

void Present(const Surface& screen, const Viewport& to) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.Framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // The viewport lies in the middle of the window: only the bars beside it are cleared, each as wide as the
  // gap before the viewport and a pixel more for an odd split, and the picture covers the rest.
  glClearColor(Black.r, Black.g, Black.b, Black.a);
  glEnable(GL_SCISSOR_TEST);
  const auto clear = [](int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) return;
    glScissor(x, y, width, height);
    glClear(GL_COLOR_BUFFER_BIT);
  };
  const int sides = to.x > 0 ? to.x + 1 : 0, ends = to.y > 0 ? to.y + 1 : 0;
  const int height = to.y + to.height + ends;
  clear(0, 0, to.x, height);
  clear(to.x + to.width, 0, sides, height);
  clear(to.x, 0, to.width, to.y);
  clear(to.x, to.y + to.height, to.width, ends);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, to.width, to.height, to.x, to.y, to.x + to.width, to.y + to.height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

struct Renderer::Device {
  void DrawScene(const Camera& camera, Surface& surface, RenderStats& stats) {
    const bool onScreen = !camera.Target();
    const Daylight light = onScreen ? Sun::CurrentLight() : Daylight{};
    const bool shadows = onScreen && light.shadows;
    const Mat4 worldToClip = camera.WorldToClip();
    seen.Collect(camera, Frustum(worldToClip), light);
    batches.CollectVisible(camera, seen);
    if (shadows) {
      sunView.Aim(worldToClip, light.direction);
      Frustum shadowsInView(worldToClip);
      shadowsInView.CatchShadows(light.direction, light.floor);
      casting.Collect(camera, shadowsInView);
      casters.CollectCasters(camera, shadowsInView, casting);
    }
    const float softness = shadows ? sunView.Softness() : 0;
    glEnable(GL_DEPTH_TEST);
    // The lasting models are drawn anew only when they or the view change: once they have held for a frame,
    // the scene keeps them and starts from them. Their shadows are drawn with the rest, after what they may
    // fall on.
    const Still still{worldToClip, camera.Background(), seen.Baked().version};
    auto& [last, kept] = stills[&surface];
    if (!kept || still != last || !surface.BeginFromStill()) {
      surface.BeginScene(camera.Background());
      meshes.PaintLasting(seen, worldToClip, stats);
      kept = still == last && seen.Baked().TriangleCount() >= KeepStillFrom;
      if (kept) surface.KeepStill();
      last = still;
    }
    meshes.PaintSolid(batches, seen, worldToClip, camera.Object().Forward(), light, stats);
    if (shadows) meshes.PaintShadows(casters, casting, worldToClip, light, softness, stats);
    meshes.PaintTranslucent(batches, stats);
    sceneTexts.Clear();
    ListSceneTexts(sceneTexts, camera.Object().Rotation(), camera.Layers());
    overlay.PaintInScene(sceneTexts, worldToClip, stats);
    particles.Paint(camera, worldToClip, stats);
    glDisable(GL_DEPTH_TEST);
    surface.EndScene();
  }

  /// What the lasting part of a scene is drawn from.
  struct Still {
    Mat4 worldToClip;
    Color background;
    long version;

    bool operator==(const Still&) const = default;
  };

  MeshPainter meshes;
  ModelGroups seen{ModelGroups::Pass::Seen, meshes.MostParts()};
  ModelGroups casting{ModelGroups::Pass::Casting, meshes.MostParts()};
  ParticlePainter particles;
  OverlayPainter overlay;
  SunView sunView;
  MeshBatches batches, casters;
  DrawList sceneTexts, widgets;
  std::optional<Surface> screen;
  std::vector<std::uint8_t> readBack;
  /// For each surface, the lasting part of its last scene, and whether the surface has kept it.
  std::map<const Surface*, std::pair<Still, bool>> stills;
  /// Only the textures that are being shown hold memory on the device.
  std::map<std::shared_ptr<RenderTexture>, std::optional<Surface>> textures;
};

Renderer::Renderer() : m_Device(std::make_unique<Device>()) {
  // A software device builds the code that finishes a picture anew for a size that is a power of two and for
  // one that is not, and a surface shown for the first time then stalls its frame. Finishing one small
  // picture of each kind now moves that into the start.
  for (const int size : {16, 17}) {
    Surface surface(size, size);
    surface.BeginScene(Black);
    surface.EndScene();
  }
}

Renderer::~Renderer() {
  for (const auto& [texture, surface] : m_Device->textures) texture->m_GlName = 0;
}

void Renderer::Draw(const Viewport& viewport) {
  m_Stats = {};
  if (viewport.width <= 0 || viewport.height <= 0) return;
  Device& device = *m_Device;
  const Vec2 screenSize = World::Current().ScreenSize();

  device.seen.Update();
  device.casting.Aim(Sun::CurrentLight());
  device.casting.Update();
  // Listing the widgets marks the textures that they show.
  device.widgets.Clear();
  ListWidgets(device.widgets);
  DrawShownTextures(static_cast<float>(viewport.width) / screenSize.x);

  Surface& screen = Fit(device.screen, viewport.width, viewport.height);
  if (const Camera* camera = Camera::Main()) {
    device.DrawScene(*camera, screen, m_Stats);
  } else {
    screen.BeginScene(Black);
    screen.EndScene();
  }
  device.overlay.PaintWidgets(device.widgets, screenSize, m_Stats);
  Present(screen, viewport);
  device.meshes.ReleaseUnused();
}

void Renderer::DrawShownTextures(float pixelsPerUnit) {
  auto& textures = m_Device->textures;
  for (const auto& [texture, surface] : textures) texture->m_GlName = 0;

  const auto pixels = [&](int units) {
    return std::clamp(Saturate(std::ceil(static_cast<float>(units) * pixelsPerUnit)), 1, LargestTexture);
  };
  for (const Camera* camera : Roster<Camera>::Current()) {
    const std::shared_ptr<RenderTexture>& texture = camera->Target();
    if (!texture || !std::exchange(texture->m_Shown, false)) continue;
    Surface& surface = Fit(textures[texture], pixels(texture->Width()), pixels(texture->Height()));
    m_Device->DrawScene(*camera, surface, m_Stats);
    texture->m_GlName = surface.Texture();
  }
  std::erase_if(textures, [&](const auto& entry) {
    if (entry.first->m_GlName != 0) return false;
    if (entry.second) m_Device->stills.erase(&*entry.second);
    return true;
  });
}

Pixels Renderer::ReadPixels() const {
  if (!m_Device->screen) return {};
  const Surface& screen = *m_Device->screen;
  Pixels pixels{screen.Width(), screen.Height(),
                std::vector<std::uint8_t>(4 * screen.Width() * screen.Height())};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screen.Framebuffer());
  // The device gives the bottom row first unless it can be asked for the other order. Otherwise its rows are
  // read into a buffer kept for the purpose and copied out whole in the other order.
  static const bool turns = Gl::HasExtension("GL_ANGLE_pack_reverse_row_order");
  const auto read = [&](std::uint8_t* into) {
    glReadPixels(0, 0, screen.Width(), screen.Height(), GL_RGBA, GL_UNSIGNED_BYTE, into);
  };
  if (turns) {
    glPixelStorei(GL_PACK_REVERSE_ROW_ORDER_ANGLE, GL_TRUE);
    read(pixels.rgba.data());
    glPixelStorei(GL_PACK_REVERSE_ROW_ORDER_ANGLE, GL_FALSE);
    return pixels;
  }
  std::vector<std::uint8_t>& bottomUp = m_Device->readBack;
  bottomUp.resize(pixels.rgba.size());
  read(bottomUp.data());
  const std::ptrdiff_t rowBytes = 4 * screen.Width();
  auto to = pixels.rgba.begin();
  for (auto row = bottomUp.end(); row != bottomUp.begin(); row -= rowBytes)
    to = std::copy(row - rowBytes, row, to);
  return pixels;
}

}  // namespace Engine
