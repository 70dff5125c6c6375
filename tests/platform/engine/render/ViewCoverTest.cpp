/*
 * Checks which triangles count as hidden when seen along +z. Each case puts one tested triangle at
 * depth 5 first in the list, adds others around it and asks `Hidden` for its index. A last stack
 * of three asks the same of each layer.
 */
#include "platform/engine/render/ViewCover.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// A triangle across a view along +z, at the given depth, or leaning so that its depth grows along x.
ViewCover::Triangle Across(Vec2 a, Vec2 b, Vec2 c, float depth, float lean = 0) {
  // Depth is `depth + lean * x`, so depth 4 with lean 1 gives 4 at x = 0 and 6 at x = 2, which
  // cuts through a triangle at depth 5.
  const auto at = [&](Vec2 point) { return Vec3(point, depth + lean * point.x); };
  return {at(a), at(b), at(c)};
}

TEST(ViewCoverTest, ATriangleIsHiddenOnlyWhereOthersInFrontCoverAllOfIt) {
  const ViewCover::Triangle tested = Across({0, 0}, {2, 0}, {0, 2}, 5);
  // Its long edge runs along x + y = 3 and the tested one's along x + y = 2, so it covers the
  // tested triangle with room to spare.
  const ViewCover::Triangle wide = Across({-1, -1}, {4, -1}, {-1, 4}, 3);
  const struct {
    const char* what;
    std::vector<ViewCover::Triangle> others;
    bool hidden;
  } cases[] = {
      {"behind a wider one", {wide}, true},
      {"in front of a wider one", {Across({-1, -1}, {4, -1}, {-1, 4}, 7)}, false},
      {"behind one that leaves a corner out", {Across({-1, -1}, {3, -1}, {-1, 1.5f}, 3)}, false},
      {"behind two that overlap",
       {Across({-1, -1}, {4, -1}, {-1, 1.2f}, 3), Across({-1, 0.8f}, {4, -1}, {-1, 4}, 2)},
       true},
      {"behind two with a gap between them",
       {Across({-1, -1}, {4, -1}, {-1, 0.9f}, 3), Across({-1, 1.1f}, {4, -0.9f}, {-1, 4}, 2)},
       false},
      {"a hair behind one that covers it", {Across({-1, -1}, {4, -1}, {-1, 4}, 4.9999f)}, false},
      {"behind one that passes through it", {Across({-1, -1}, {4, -1}, {-1, 4}, 4, 1)}, false},
      {"behind one seen edge on", {{Vec3(-1, -1, 3), Vec3(4, 4, 3), Vec3(1.5f, 1.5f, 4)}}, false},
  };
  for (const auto& [what, others, hidden] : cases) {
    // The tested triangle goes in first, because `Hidden(0)` asks by position in this list.
    std::vector<ViewCover::Triangle> triangles{tested};
    triangles.insert(triangles.end(), others.begin(), others.end());
    EXPECT_EQ(ViewCover(triangles, {0, 0, 1}).Hidden(0), hidden) << what;
  }
  // What is hidden still hides what lies behind it, and the frontmost is never hidden.
  const std::vector<ViewCover::Triangle> stack{tested, Across({-0.5f, -0.5f}, {3, -0.5f}, {-0.5f, 3}, 4),
                                               wide};
  const ViewCover cover(stack, {0, 0, 1});
  EXPECT_TRUE(cover.Hidden(0));
  EXPECT_TRUE(cover.Hidden(1));
  EXPECT_FALSE(cover.Hidden(2));
}

}  // namespace
}  // namespace Engine
