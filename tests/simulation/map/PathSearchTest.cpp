/*
 * Checks path finding on small maps drawn as text, and the priority queue on its own. Build()
 * turns the rows into a map, and Length() runs a search, verifies the shape of the path and
 * returns its number of cells, which the tables of cases compare. The queue test uses its own item
 * type to watch how positions are written back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simulation/map/IslandMap.h"
#include "simulation/map/PriorityQueue.h"

namespace Halvora::Game {
namespace {

using Kind = IslandMap::MapNodeType;

/// A map built by hand from rows of text: '.' road, '#' wall, 'Q' queue, 'S' shop, 'O' out, 'B' blocked road.
class PathSearch : public testing::Test {
 protected:
  // Needs at least one row and rows of equal length, since the width is taken from the first.
  void Build(const std::vector<std::string>& rows) {
    const int width = static_cast<int>(rows[0].size()), height = static_cast<int>(rows.size());
    m_Map.SetGrid(Engine::Vec3(0), width, height, 1);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const char c = rows[y][x];
        // Any other character, '.' and 'B' included, becomes road; walls get no record at all.
        const Kind kind = c == 'Q'   ? Kind::Queue
                          : c == 'S' ? Kind::Shop
                          : c == 'O' ? Kind::Out
                          : c == '#' ? Kind::Wall
                                     : Kind::Road;
        if (kind != Kind::Wall) m_Map.AddRoadNode({x, y, kind, 0});
      }
    }
    m_Map.CreateMapNodeGrid();
    // Blocks are set in a second pass because GetNode() needs the cells to exist.
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (rows[y][x] == 'B') m_Map.GetNode({x, y}).SetBlock(true);
      }
    }
  }
  // Returns the number of cells with both ends counted, so neighbours give 2, or -1 when there is
  // no path.
  int Length(IslandMap::Point from, IslandMap::Point to, std::vector<Kind> kinds = {}) {
    const auto path = m_Map.FindPath(from, to, nullptr, std::move(kinds));
    if (!path) return -1;
    // A path of one cell skips the loop, as b starts at the end. Every pair must differ by one in
    // exactly one axis, which rules out diagonals and jumps.
    for (auto a = path->begin(), b = std::next(a); b != path->end(); ++a, ++b) {
      EXPECT_EQ(std::abs((*a)->X() - (*b)->X()) + std::abs((*a)->Y() - (*b)->Y()), 1)
          << "a step is not straight";
    }
    EXPECT_EQ(path->front()->GetPoint(), from);
    EXPECT_EQ(path->back()->GetPoint(), to);
    return static_cast<int>(path->size());
  }

  IslandMap m_Map;
};

TEST_F(PathSearch, FindsStraightPathsOrNone) {
  // The 13 cells from (3,0) to (5,0) run down to (3,2), over (2,2) to (2,4), through the queue at
  // (3,4) to (5,4) and up column 5. If (4,2) were open, 7 would do.
  Build({
      "....#...",
      ".##.#.#.",
      ".#..B.#.",
      ".#.##.#.",
      "...Q..#S",
  });
  struct Case {
    IslandMap::Point from, to;
    std::vector<Kind> kinds;
    int cells;
  };
  const Case cases[] = {
      {{0, 0}, {0, 0}, {}, 1},             // start is the end
      {{4, 0}, {4, 0}, {}, 1},             // even on a wall
      {{0, 0}, {1, 0}, {}, 2},             // neighbours
      {{0, 0}, {3, 2}, {}, 6},             // around the walls
      {{0, 0}, {4, 1}, {}, -1},            // the end is a wall
      {{3, 0}, {5, 0}, {}, 13},            // the long way round the blocked cell
      {{3, 0}, {5, 0}, {Kind::Road}, -1},  // which leads through the queue
      {{0, 4}, {5, 4}, {Kind::Road}, -1},  // the queue cell is not listed
      {{0, 4}, {5, 4}, {}, 6},             // an empty list admits every walkable kind
      {{4, 0}, {3, 0}, {}, 2},             // the start is never tested
      {{7, 0}, {7, 4}, {Kind::Road, Kind::Shop}, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Length(c.from, c.to, c.kinds), c.cells)
        << c.from.X << "," << c.from.Y << " to " << c.to.X << "," << c.to.Y;
  }
}

TEST_F(PathSearch, OpenGridsTakeManhattanLengthWithoutWrapping) {
  Build(std::vector<std::string>(9, std::string(12, '.')));
  EXPECT_EQ(Length({0, 0}, {11, 8}), 11 + 8 + 1);
  // Starts and ends on the side edges: a search that stepped over an edge into another row would
  // fail the straight-step check.
  EXPECT_EQ(Length({11, 4}, {0, 4}), 12);
  EXPECT_EQ(Length({5, 0}, {5, 8}), 9);
}

TEST(PriorityQueue, PopsInOrderAndKeepsIndices) {
  struct Item : Grivalt::IIndexedObject {
    double value = 0;
    // Written by the queue; -1 means that the item is in no queue.
    int index = -1;
    int Index() const override { return index; }
    void SetIndex(int i) override { index = i; }
  };
  // Sized up front because the queue holds pointers to the items, which a growing vector would
  // move.
  std::vector<Item> items(7);
  const double values[] = {5, 3, 8, 1, 9, 2, 7};
  // Gives -1, 0 or 1; the bool of the second comparison becomes 0 or 1.
  Grivalt::PriorityQueue<Item> queue(
      [](const Item& a, const Item& b) { return a.value < b.value ? -1 : a.value > b.value; });
  for (int i = 0; i < 7; ++i) {
    items[i].value = values[i];
    queue.Push(&items[i]);
  }
  EXPECT_EQ(queue.Peek()->value, 1);
  std::vector<double> popped;
  while (queue.Count() > 0) {
    Item* item = queue.Pop();
    EXPECT_EQ(item->Index(), -1);
    popped.push_back(item->value);
  }
  EXPECT_EQ(popped, (std::vector<double>{1, 2, 3, 5, 7, 8, 9}));
  // On an empty queue Peek() gives null while Pop() throws.
  EXPECT_EQ(queue.Peek(), nullptr);
  EXPECT_THROW(queue.Pop(), std::out_of_range);
}

}  // namespace
}  // namespace Halvora::Game
