/*
 * Builds a small grid of walls and open cells, runs the A* search over it from corner to corner
 * and reports the cells of the path.
 */
#include "simulation/extras/Map.h"

#include <memory>

#include "platform/engine/assets/Fields.h"
#include "platform/engine/host/Log.h"
#include "simulation/map/SpatialAStar.h"

namespace {

struct GridCell final : Grivalt::IPathNode<int> {
  bool IsWall = true;
  int X = 0, Y = 0;
  bool IsWalkable(const int&) const override { return !IsWall; }
};

/// The island's estimate and step cost.
class AStarPathFinder final : public Grivalt::SpatialAStar<GridCell, int> {
 public:
  using SpatialAStar::SpatialAStar;

 protected:
  // Counts steps along the axes: from (0,0) to (2,1) it gives 3. Steps are priced by the same
  // rule, so a diagonal one would cost 2, as much as two straight ones.
  double Heuristic(const PathNode& a, const PathNode& b) const override {
    return std::abs(a.X - b.X) + std::abs(a.Y - b.Y);
  }
  double NeighborDistance(const PathNode& a, const PathNode& b) const override { return Heuristic(a, b); }
};

}  // namespace

void Map::Declare(Engine::Fields& fields) {
  fields.Operation("test", this, &Map::test);
}

std::vector<std::string> Map::test() {
  constexpr int Size = 10;
  // `cells` owns the grid and `grid` only points into it. Each cell has its own allocation, so the
  // pointers hold while the vector grows, and `cells` must outlive the search.
  std::vector<std::unique_ptr<GridCell>> cells;
  std::vector<GridCell*> grid;
  for (int x = 0; x < Size; ++x) {
    for (int y = 0; y < Size; ++y) {
      auto& cell = *cells.emplace_back(std::make_unique<GridCell>());
      cell.X = x, cell.Y = y, cell.IsWall = !(x == 0 || y == Size - 1);
      // Cells are added with y running fastest, so (3,4) lands at index 34.
      grid.push_back(&cell);
    }
  }
  AStarPathFinder finder(grid, Size, Size);
  const auto path = finder.Search({0, 0}, {Size - 1, Size - 1}, 0);
  std::vector<std::string> lines;
  Engine::Log::Info("path:{}", path ? path->size() : 0);
  if (!path) return lines;
  for (const GridCell* cell : *path) {
    lines.push_back(std::to_string(cell->X) + "," + std::to_string(cell->Y));
    Engine::Log::Info("{}", lines.back());
  }
  return lines;
}
