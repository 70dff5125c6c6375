/*
 * Checks the mapping from window pixels, counted downwards, to a screen 1080 units wide, counted
 * upwards.
 */
#include "platform/engine/host/ScreenFit.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(ScreenFitTest, TheScreenFillsWhatItCanAndItsCornersMapBack) {
  const struct {
    PixelSize window;
    float screenHeight;
    Vec2 topLeft, bottomRight;
  } cases[] = {
      {{540, 960}, 1920, {0, 0}, {540, 960}},
      {{540, 1100}, 2200, {0, 0}, {540, 1100}},
      {{1000, 960}, 1920, {230, 0}, {770, 960}},
      {{270, 1001}, 2400, {0, 201}, {270, 801}},
  };
  for (const auto& [window, screenHeight, topLeft, bottomRight] : cases) {
    SCOPED_TRACE(testing::Message() << window.width << 'x' << window.height);
    // A 1000 by 960 window shows 540 columns, leaving (1000 - 540) / 2 = 230 on each side; a 270
    // by 1001 window shows 600 rows, starting at row 201.
    const ScreenFit fit(window);
    EXPECT_EQ(fit.ScreenSize(), Vec2(1080, screenHeight));
    EXPECT_EQ(fit.ToScreen(topLeft), Vec2(0, screenHeight));
    EXPECT_EQ(fit.ToScreen(bottomRight), Vec2(1080, 0));
    // One pixel further left is outside, be it a margin or beyond the window.
    EXPECT_FALSE(fit.Contains(fit.ToScreen(topLeft - Vec2(1, 0))));
  }
}

}  // namespace
}  // namespace Engine
