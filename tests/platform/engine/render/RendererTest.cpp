#include "platform/engine/render/Renderer.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <functional>

#include "platform/engine/host/Window.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Model.h"
#include "platform/engine/render/RenderFixture.h"
#include "platform/engine/widgets/RawImage.h"

namespace Engine {
namespace {

using Rgb = glm::ivec3;

class RendererTest : public RenderFixture {
 protected:
  static constexpr int Width = 108, Height = 192;

  /// Draws a frame and reads it at a screen point.
  Rgb Shown(Vec2 point) {
    m_World.RunFrame();
    m_Renderer.Draw({0, 0, Width, Height});
    const glm::ivec2 pixel(point / 10.f);
    const Pixels pixels = m_Renderer.ReadPixels();
    const auto* rgba = &pixels.rgba.at(4 * ((Height - 1 - pixel.y) * Width + pixel.x));
    return {rgba[0], rgba[1], rgba[2]};
  }
  Rgb ShownAt(Vec3 point) { return Shown(Camera::Main()->WorldToScreen(point)); }

  /// Two pictures differ by more than rounding in at most one channel in 400.
  static void ExpectAlike(const std::vector<std::uint8_t>& one, const std::vector<std::uint8_t>& other) {
    ASSERT_EQ(one.size(), other.size());
    int differing = 0, most = 0;
    for (size_t i = 0; i < one.size(); ++i) {
      const int difference = std::abs(one[i] - other[i]);
      most = std::max(most, difference);
      differing += difference > 2;
    }
    EXPECT_LE(differing, static_cast<int>(one.size() / 400)) << most << " at most";
  }

  Window m_Window{"Renderer", PixelSize{Width, Height}, Window::Mode::Offscreen};
  Renderer m_Renderer;
};

TEST_F(RendererTest, TheBarsBesideAViewportAreClearedAndThePictureFillsTheRest) {
  Spawn("", "<Camera background='#FFFFFF'/>");
  m_World.RunFrame();
  const auto window = [](int x, int y) {
    std::array<std::uint8_t, 4> rgba{};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba[0];
  };
  // Each frame follows a frame that filled the whole window, and splits the gap left over unevenly.
  const std::pair<Viewport, std::vector<glm::ivec2>> cases[] = {
      {{10, 0, Width - 21, Height}, {{0, 50}, {9, 50}, {Width - 11, 50}, {Width - 1, 50}}},
      {{0, 8, Width, Height - 17}, {{50, 0}, {50, 7}, {50, Height - 9}, {50, Height - 1}}},
  };
  for (const auto& [viewport, bars] : cases) {
    m_Renderer.Draw({0, 0, Width, Height});
    m_Renderer.Draw(viewport);
    for (const glm::ivec2 bar : bars) EXPECT_EQ(window(bar.x, bar.y), 0) << bar.x << " " << bar.y;
    EXPECT_EQ(window(viewport.x, viewport.y), 255);
    EXPECT_EQ(window(viewport.x + viewport.width - 1, viewport.y + viewport.height - 1), 255);
  }
}

TEST_F(RendererTest, TheSunKeepsColoursCastsShadowsAndMaterialsBrighten) {
  Spawn("at='0 20 0' rotate='90 0 0'", "<Camera orthoSize='10'/>");
  Spawn("rotate='53 90 0'", "<Sun/>");
  Model& ground = *Spawn("", "<Model><Box size='40 0.1 40' color='#808080'/></Model>").Get<Model>();
  Spawn("at='-2 4 5' scale='-1 1 1'", "<Model><Box size='2' color='#FF0000'/></Model>");

  const Rgb sunny = ShownAt({1, 0, -5});
  EXPECT_LT(glm::distance(Vec3(sunny), Vec3(128)), 6);
  EXPECT_LT(ShownAt({1, 0, 5}).r, sunny.r - 25);
  EXPECT_GT(ShownAt({-2, 5, 5}).r, 245) << "a mirrored model shows its outside";

  ground.GetMaterial()->color = {0.7f, 0.7f, 0.7f, 1};
  EXPECT_NEAR(ShownAt({1, 0, -5}).r, sunny.r * 1.4, 3);
}

TEST_F(RendererTest, OverlappingShadowsDarkenOnceAndWhatLiesFlatCastsNone) {
  Spawn("at='0 20 0' rotate='90 0 0'", "<Camera orthoSize='10'/>");
  Spawn("rotate='53 90 0'", "<Sun/>");
  Spawn("", "<Model><Box size='40 0.1 40' color='#808080'/></Model>");
  // The sun travels towards +x and down, 3 along for every 4 down: each box's shadow lies 3 units past it.
  Spawn("at='-2 4 5'", "<Model><Box size='2'/></Model>");
  Spawn("at='-2.5 4 5'", "<Model><Box size='2'/></Model>");
  Spawn("at='-2 4 -5'", "<Model><Box size='2'/></Model>");
  Spawn("at='5 0.03 0'", "<Model><Box size='4 0.02 4' color='#808080'/></Model>");

  const Rgb sunny = ShownAt({-6, 0, 0});
  const Rgb single = ShownAt({1, 0, -5}), overlap = ShownAt({1, 0, 5});
  EXPECT_LT(single.r, sunny.r - 25);
  EXPECT_EQ(overlap, single);
  EXPECT_EQ(ShownAt({5, 0, 0}), sunny) << "a tile on the ground casts no shadow onto it";
}

TEST_F(RendererTest, ACasterOutOfSightStillShadowsWhatIsInSight) {
  Spawn("at='0 20 0' rotate='90 0 0'", "<Camera orthoSize='10'/>");
  Spawn("rotate='53 90 0'", "<Sun/>");
  Spawn("", "<Model shadow='false'><Box size='60 0.1 60' color='#808080'/></Model>");
  // The view reaches 5.6 to either side; the pole, 8 high at x -9, shades the ground from its foot out to x
  // -3.
  Spawn("at='-9 4 0'", "<Model><Box size='1 8 1'/></Model>");
  const int sunny = ShownAt({-4, 0, 4}).r;
  for (const float x : {-5.f, -4.f, -3.2f}) EXPECT_LT(ShownAt({x, 0, 0}).r, sunny - 25) << x;
}

TEST_F(RendererTest, ATextureIsDrawnOnlyWhileShownAndIsClearAroundItsModels) {
  Spawn("", "<Camera background='#0000FF'/>");
  const Camera& preview = *Spawn("at='1000 0 -10'", "<Camera target='400 400'/>").Get<Camera>();
  Spawn("at='1000 2.5 0'", "<Model lit='false' tint='#FFFFFF'><Box size='4' color='#FF0000'/></Model>");
  Spawn("at='1000 -2.5 0'",
        "<ParticleSystem autoplay='true' burst='1' speed='0' size='3' lifetime='0.2' colors='#00FF00'/>");
  SceneObject& canvas = Spawn("stretch='0 0 1 1'", "<Canvas/><Object size='400 400'><RawImage/></Object>");
  canvas.GetBelow<RawImage>()->SetTexture(preview.Target());

  EXPECT_EQ(Shown({540, 1060}), Rgb(255, 0, 0));
  EXPECT_EQ(Shown({540, 860}), Rgb(0, 255, 0));
  EXPECT_EQ(Shown({380, 860}), Rgb(0, 0, 255));
  EXPECT_EQ(m_Renderer.Stats().drawCalls, 3);

  canvas.SetActive(false);
  EXPECT_EQ(Shown({540, 1060}), Rgb(0, 0, 255));
  EXPECT_EQ(m_Renderer.Stats().drawCalls, 0);
}

TEST_F(RendererTest, ModelsOfOneMeshShareADrawAndAMirroredOneShowsItsOutside) {
  Spawn("at='0 20 0' rotate='90 0 0'", "<Camera orthoSize='10' background='#000000'/>");
  const auto unlit = [](const char* shape) {
    return fmt::format("<Model lit='false' shadow='false' tint='#FFFFFF'>{}</Model>", shape);
  };
  Spawn("at='-5 0 5'", unlit("<Box size='2' color='#FF0000'/>"));
  Spawn("at='-5 0 -5'", unlit("<Box size='2' color='#FF0000'/>"));
  Spawn("at='5 0 5' scale='-1 1 1'", unlit("<Box size='2 1 3' color='#00FF00'/>"));
  Spawn("at='5 0 -5'", unlit("<Sphere radius='1.5' sides='120' color='#FFFF00'/>"));

  EXPECT_EQ(ShownAt({-5, 1, 5}), Rgb(255, 0, 0));
  EXPECT_EQ(ShownAt({-5, 1, -5}), Rgb(255, 0, 0));
  EXPECT_EQ(ShownAt({5, 1, 5.2f}), Rgb(0, 255, 0)) << "a mirrored model shows its outside";
  EXPECT_EQ(ShownAt({5, 1.5, -5}), Rgb(255, 255, 0));
  EXPECT_EQ(ShownAt({0, 0, 0}), Rgb(0, 0, 0));
  // The two red boxes in one draw, the mirrored box and the sphere in one each.
  EXPECT_EQ(m_Renderer.Stats().drawCalls, 3);
}

TEST_F(RendererTest, LastingModelsLookTheSameDrawnAloneAndBaked) {
  // Seen from a slant, in the sun, with a highlight, an unlit model and shadows on the ground, all on one
  // stretch of it.
  Spawn("at='24 20 -4' rotate='47 -45 0'", "<Camera orthoSize='8'/>");
  Spawn("rotate='53 30 0'", "<Sun/>");
  Spawn("at='10 0 10'", "<Model><Box size='40 0.1 40' color='#7FB069'/></Model>");
  Spawn("at='8 1 11'", "<Model><Box size='2' round='0.3' color='#D9573A'/></Model>");
  Spawn("at='12 1.5 10'", "<Model><Sphere radius='1.4' color='#FFC533'/></Model>");
  Spawn(
      "at='10 1 7' rotate='0 30 0'",
      "<Model><Lathe points='0 0, 1 0.2, 0.5 1.5, 0 2' color='#5B8DEF'/><Box at='1.5 0 0' size='0.4 3 0.4'/>"
      "</Model>");
  Spawn("at='7 0.5 7'", "<Model lit='false'><Box size='1' color='#E0E0E0'/></Model>");

  const auto frame = [&] {
    m_World.RunFrame();
    m_Renderer.Draw({0, 0, Width, Height});
    return m_Renderer.ReadPixels().rgba;
  };
  const std::vector<std::uint8_t> alone = frame();
  EXPECT_GT(m_Renderer.Stats().drawCalls, 6);
  for (int i = 0; i < 80; ++i) frame();
  const std::vector<std::uint8_t> baked = frame();
  // The ground and the models in one draw, and their shadows in one for each step of its soft edge.
  EXPECT_LE(m_Renderer.Stats().drawCalls, 3);
  ExpectAlike(alone, baked);
}

TEST_F(RendererTest, WhatMovesAmongLastingModelsLooksTheSameOnceTheyAreBaked) {
  // What moves among the baked models must still hide and be hidden by them, and take the shade where their
  // shadows fall: here a ball passes behind a box and another through its shadow, and water bobs beside the
  // ground, under the shadow of a post, and up a beach that slopes into it.
  Spawn("at='24 20 -4' rotate='47 -45 0'", "<Camera orthoSize='8'/>");
  Spawn("rotate='53 30 0'", "<Sun/>");
  Spawn("at='10 0 10'", "<Model><Box size='12 0.1 12' color='#7FB069'/></Model>");
  Spawn("at='8 1 11'", "<Model><Box size='2' round='0.3' color='#D9573A'/></Model>");
  Spawn("at='15.6 1.5 8'", "<Model><Box size='0.4 3 0.4' color='#E0E0E0'/></Model>");
  Spawn("at='10 -0.5 4' rotate='-6 0 0'", "<Model><Box size='10 0.2 6' color='#E8D9A8'/></Model>");
  SceneObject& water = Spawn("", "<Model shadow='false'><Box size='80 0.2 80' color='#3C8DD9'/></Model>");
  SceneObject& behind = Spawn("", "<Model><Sphere radius='0.8' color='#FFC533'/></Model>");
  SceneObject& shaded = Spawn("", "<Model><Sphere radius='0.8' color='#FFC533'/></Model>");
  // What moves stands in the same place on every other frame.
  int frames = 0;
  const auto frame = [&] {
    const bool even = frames++ % 2 == 0;
    water.SetLocalPosition({0, even ? -0.5f : -0.55f, 0});
    behind.SetLocalPosition({even ? 7.f : 7.1f, 0.8f, 12.2f});
    shaded.SetLocalPosition({even ? 9.6f : 9.7f, 0.8f, 12.6f});
    m_World.RunFrame();
    m_Renderer.Draw({0, 0, Width, Height});
    return m_Renderer.ReadPixels().rgba;
  };
  const std::vector<std::uint8_t> alone = frame();
  for (int i = 0; i < 81; ++i) frame();
  const std::vector<std::uint8_t> baked = frame();
  // The baked models, and what moves, in one draw each, and their shadows in as many for each step.
  EXPECT_LE(m_Renderer.Stats().drawCalls, 6);
  ExpectAlike(alone, baked);
}

TEST_F(RendererTest, TheLastingPartOfASceneIsKeptWhileItHoldsAndDrawnAnewWhenItOrTheViewChanges) {
  SceneObject& camera = Spawn("at='24 20 -4' rotate='47 -45 0'", "<Camera orthoSize='8'/>");
  SceneObject& sun = Spawn("rotate='53 30 0'", "<Sun/>");
  Spawn("at='10 0 10'", "<Model><Box size='40 0.1 40' color='#7FB069'/></Model>");
  SceneObject& box = Spawn("at='8 1 11'", "<Model><Box size='2' color='#D9573A'/></Model>");
  // Enough of them that a picture of them is worth keeping.
  for (int i = 0; i < 48; ++i)
    Spawn(fmt::format("at='{} 0.5 {}'", 6 + i % 8, 6 + i / 8),
          "<Model><Sphere radius='0.4' color='#FFC533'/></Model>");
  const auto frame = [&](Renderer& renderer) {
    renderer.Draw({0, 0, Width, Height});
    return renderer.ReadPixels().rgba;
  };
  const auto settle = [&] {
    for (int i = 0; i < 80; ++i) {
      m_World.RunFrame();
      frame(m_Renderer);
    }
  };
  // Each picture is compared with one that a renderer of its own draws of the same world, from nothing.
  const auto expectDrawnAnew = [&](const char* after) {
    m_World.RunFrame();
    const std::vector<std::uint8_t> shown = frame(m_Renderer);
    Renderer fresh;
    SCOPED_TRACE(after);
    ExpectAlike(shown, frame(fresh));
  };
  settle();
  expectDrawnAnew("settled");
  // The scene starts from what it kept, and draws only the shadows, in one draw for each step of their edge.
  EXPECT_EQ(m_Renderer.Stats().drawCalls, 2);

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"the view moves",
       [&] {
         camera.SetLocalPosition({25, 20, -4});
       }},
      {"the sun turns", [&] { sun.SetLocalRotation(Quat(glm::radians(Vec3(60, 10, 0)))); }},
      {"a lasting model goes", [&] { box.SetActive(false); }},
  };
  for (const auto& [change, make] : changes) {
    make();
    expectDrawnAnew(change);
    settle();
    expectDrawnAnew(change);
  }
}

}  // namespace
}  // namespace Engine
