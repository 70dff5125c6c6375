#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace Engine {

/// Finds room for rectangles in a square, in rows of similar height.
class ShelfPacker {
 public:
  explicit ShelfPacker(int side) : m_Side(side) {}

  int Side() const { return m_Side; }

  /// The rectangle's smallest corner, or nothing when there is no room left for it.
  std::optional<glm::ivec2> Place(glm::ivec2 size);

 private:
  struct Shelf {
    int top;
    int height;
    int filled;
  };

  int m_Side;
  std::vector<Shelf> m_Shelves;
};

}  // namespace Engine
