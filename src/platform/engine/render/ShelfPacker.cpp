#include "platform/engine/render/ShelfPacker.h"

#include <algorithm>
#include <bit>

namespace Engine {
namespace {

/// Rounds up to one of four heights per doubling, so that similar rectangles share a shelf.
int ShelfHeight(int height) {
  const int step = std::max(8, static_cast<int>(std::bit_floor(static_cast<unsigned>(height))) / 4);
  return (height + step - 1) / step * step;
}

}  // namespace

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size) {
  const int height = ShelfHeight(size.y);
  auto shelf = std::ranges::find_if(m_Shelves, [&](const Shelf& other) {
    return other.height == height && other.filled + size.x <= m_Side;
  });
  if (shelf == m_Shelves.end()) {
    const int top = m_Shelves.empty() ? 0 : m_Shelves.back().top + m_Shelves.back().height;
    if (size.x > m_Side) return std::nullopt;
    if (top + height <= m_Side) {
      shelf = m_Shelves.insert(shelf, {top, height, 0});
    } else {
      // Out of rows: a taller shelf with room left takes it, rather than nothing.
      shelf = std::ranges::find_if(m_Shelves, [&](const Shelf& other) {
        return other.height >= height && other.filled + size.x <= m_Side;
      });
      if (shelf == m_Shelves.end()) return std::nullopt;
    }
  }
  const glm::ivec2 corner(shelf->filled, shelf->top);
  shelf->filled += size.x;
  return corner;
}

}  // namespace Engine
