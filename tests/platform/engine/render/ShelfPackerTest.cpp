#include <gtest/gtest.h>

#include "platform/engine/render/ShelfPacker.h"

namespace Engine {
namespace {

// Once the rows reach the bottom, a rectangle of a new height still goes into a taller row with room left.
TEST(ShelfPackerTest, ARectangleOfANewHeightFitsIntoATallerRowOnceTheRowsAreUsedUp) {
  ShelfPacker packer(256);
  ASSERT_EQ(packer.Place({200, 128}), glm::ivec2(0, 0));
  ASSERT_EQ(packer.Place({200, 128}), glm::ivec2(0, 128));
  EXPECT_EQ(packer.Place({50, 40}), glm::ivec2(200, 0));
  EXPECT_EQ(packer.Place({50, 40}), glm::ivec2(200, 128));
  EXPECT_EQ(packer.Place({50, 40}), std::nullopt) << "no row has room left";
  EXPECT_EQ(packer.Place({10, 200}), std::nullopt) << "no row is tall enough";
}

}  // namespace
}  // namespace Engine
