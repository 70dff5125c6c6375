/*
 * Paints canvases offscreen and compares single pixels read back from the renderer. Each test
 * shows its markup, calls Paint and then asks ColorAt, which sees only the latest Paint.
 */
#include "platform/engine/host/Window.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/widgets/CanvasFixture.h"

namespace Engine {
namespace {

/// Paints on a real device at half the screen's size, over black.
class WidgetPainting : public CanvasFixture {
 protected:
  static constexpr int Black = 0, White = 0xFFFFFF, Red = 0xFF0000, Blue = 0x0000FF;

  void Paint() {
    m_Renderer.Draw({0, 0, 540, 960});
    m_Pixels = m_Renderer.ReadPixels();
  }

  /// The place is in screen units from the middle.
  int ColorAt(int x, int y) const {
    // Rows count down from the top while y goes up, and a pixel has four bytes. The middle is row
    // 480, column 270. Halving comes before the multiplication by the width, so that an odd y
    // still gives a whole row.
    const auto* pixel = &m_Pixels.rgba.at(4 * ((960 - y) / 2 * m_Pixels.width + (540 + x) / 2));
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }

  // Declared before the renderer, so it is created first and destroyed last.
  Window m_Window{"Widgets", PixelSize{540, 960}, Window::Mode::Offscreen};
  Renderer m_Renderer;
  Pixels m_Pixels;
};

TEST_F(WidgetPainting, AnEnlargedSpriteIsUprightSharpAndClipped) {
  Show(
      R"(<Object size="400 900"><Clip/><Object size="800"><Image sprite="Test.spriteatlas:disc"/></Object></Object>)");
  Paint();
  EXPECT_EQ(ColorAt(0, 4), Red);
  EXPECT_EQ(ColorAt(0, -4), Blue);
  // The clip ends 200 from the middle, two pixels beyond this point and two short of the next.
  EXPECT_EQ(ColorAt(196, 100), Red);
  EXPECT_EQ(ColorAt(204, 100), Black);
}

TEST_F(WidgetPainting, AStencilCutsAHoleOfTheSpritesShapeThatLastsOneFrame) {
  SceneObject& root = Show(R"(
    <Object name="Hole" size="200">
      <Image sprite="Test.spriteatlas:disc"><Stencil reference="1" writes="true" drawsColor="false"/></Image>
    </Object>
    <Object size="600"><Image><Stencil reference="1" test="greater"/></Image></Object>)");
  Paint();
  EXPECT_EQ(ColorAt(0, 50), Black);
  // Inside the hole's square but outside its disc, as 90 across and 90 up is about 127 from the
  // centre and the radius is 100.
  EXPECT_EQ(ColorAt(90, 90), White);

  root.Find("Hole")->SetActive(false);
  Paint();
  EXPECT_EQ(ColorAt(0, 50), White);
}

TEST_F(WidgetPainting, PicturesSurviveTheSheetFillingUp) {
  std::string discs;
  for (const char* size : {"2400", "1700", "1200", "850", "600"}) {
    discs += std::string("<Object size='") + size + "'><Image sprite='Test.spriteatlas:disc'/></Object>";
  }
  Show(discs + "<Object size='40'><Image/></Object>");
  Paint();
  EXPECT_EQ(ColorAt(0, 0), White);
  // Smaller discs lie over larger ones with radii of 300, 425, 600, 850 and 1200, so each height
  // meets a different disc.
  for (const int y : {100, 380, 550, 800, 950}) {
    EXPECT_EQ(ColorAt(0, y), Red) << y;
    EXPECT_EQ(ColorAt(0, -y), Blue) << y;
  }
}

}  // namespace
}  // namespace Engine
