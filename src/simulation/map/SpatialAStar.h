/*
 * Searches a grid for a path with A*. The constructor wraps each cell in a PathNode record; Search
 * then takes records off the open queue, ordered by F = G + H, closes them and offers their
 * neighbours a cheaper way in, noting in m_CameFrom where each was reached from. ReconstructPath
 * follows those notes back from the end. Subclasses change the costs through Heuristic and
 * NeighborDistance; a closed cell is not reopened, so an estimate that falls by more than the step
 * cost between neighbours can miss the shortest path.
 */
#pragma once

#include <array>
#include <cmath>
#include <cstdlib>
#include <list>
#include <optional>
#include <stdexcept>
#include <vector>

#include "simulation/map/PriorityQueue.h"

namespace Grivalt {

/// A cell of a grid that can say whether a walker may enter it.
template <class TUserContext>
class IPathNode {
 public:
  virtual ~IPathNode() = default;
  virtual bool IsWalkable(const TUserContext& inContext) const = 0;
};

/// A cell's place in the grid.
struct Point {
  int X = 0;
  int Y = 0;
  bool operator==(const Point&) const = default;
};

/// A* over the four straight neighbours of a rectangular grid of cells, which it does not own. Its buffers
/// are made once and shared by every search, so it is not re-entrant.
template <class TPathNode, class TUserContext>
class SpatialAStar {
 public:
  using Path = std::list<TPathNode*>;

  /// The search record of one cell.
  class PathNode final : public IIndexedObject {
   public:
    PathNode(int x, int y, TPathNode* cell) : UserContext(cell), X(x), Y(y) {}
    bool IsWalkable(const TUserContext& context) const { return UserContext->IsWalkable(context); }
    int Index() const override { return m_Index; }
    void SetIndex(int index) override { m_Index = index; }
    /// Only F decides; equal records compare as 0.
    static int Compare(const PathNode& a, const PathNode& b) { return a.F < b.F ? -1 : a.F > b.F ? 1 : 0; }

    TPathNode* UserContext;
    double G = 0, H = 0, F = 0;
    int X, Y;

   private:
    int m_Index = -1;
  };

  /// `inGrid` is indexed [x * height + y]; a null cell throws `std::invalid_argument`.
  SpatialAStar(const std::vector<TPathNode*>& inGrid, int width, int height)
      : Width(width),
        Height(height),
        m_ClosedSet(width, height),
        m_OpenSet(width, height),
        m_RuntimeGrid(width, height),
        m_OrderedOpenSet(&PathNode::Compare, width + height),
        m_CameFrom(static_cast<size_t>(width) * height, nullptr) {
    // The sets and the queue keep pointers into m_SearchSpace, so it must not grow once the
    // constructor has filled it.
    m_SearchSpace.reserve(static_cast<size_t>(width) * height);
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < height; ++y) {
        TPathNode* cell = inGrid.at(static_cast<size_t>(x) * height + y);
        if (!cell) throw std::invalid_argument("a grid cell is missing");
        m_SearchSpace.emplace_back(x, y, cell);
      }
    }
  }
  virtual ~SpatialAStar() = default;

  /// The cells from start to end, both included, or nothing. The start cell is never tested.
  std::optional<Path> Search(Point inStartNode, Point inEndNode, const TUserContext& inUserContext) {
    PathNode* startNode = &Record(inStartNode.X, inStartNode.Y);
    PathNode* endNode = &Record(inEndNode.X, inEndNode.Y);
    // Equal points give a path of one cell even if it cannot be walked on. A different end is
    // tested like any neighbour, so a blocked one gives nothing.
    if (startNode == endNode) return Path{startNode->UserContext};

    std::array<PathNode*, 8> neighborNodes{};
    m_ClosedSet.Clear();
    m_OpenSet.Clear();
    m_RuntimeGrid.Clear();
    // A search that reached its end can leave records in the queue, which would otherwise mix with
    // the new ones.
    m_OrderedOpenSet.Clear();
    // ReconstructPath walks back until it meets null, so a predecessor left from an earlier search
    // could lead it past the start.
    std::fill(m_CameFrom.begin(), m_CameFrom.end(), nullptr);

    startNode->G = 0;
    startNode->H = Heuristic(*startNode, *endNode);
    startNode->F = startNode->H;
    m_OpenSet.Add(startNode);
    m_OrderedOpenSet.Push(startNode);
    m_RuntimeGrid.Add(startNode);

    while (!m_OpenSet.IsEmpty()) {
      PathNode* x = m_OrderedOpenSet.Pop();
      if (x == endNode) return ReconstructPath(*endNode);
      m_OpenSet.Remove(x);
      m_ClosedSet.Add(x);
      StoreNeighborNodes(*x, neighborNodes);
      for (PathNode* y : neighborNodes) {
        if (!y || !y->IsWalkable(inUserContext) || m_ClosedSet.Contains(y)) continue;
        const double tentativeG = x->G + NeighborDistance(*x, *y);
        bool added = false;
        // G and F keep their values from earlier searches, so y->G is compared only when this
        // search has already opened y.
        if (!m_OpenSet.Contains(y)) {
          m_OpenSet.Add(y);
          added = true;
        } else if (!(tentativeG < y->G)) {
          // A way of equal cost is dropped too, so the first one found stays.
          continue;
        }
        CameFrom(*y) = x;
        if (!m_RuntimeGrid.Contains(y)) m_RuntimeGrid.Add(y);
        y->G = tentativeG;
        y->H = Heuristic(*y, *endNode);
        y->F = y->G + y->H;
        if (added) {
          m_OrderedOpenSet.Push(y);
        } else {
          // F has just changed inside the queue, whose order rests on it, so the record has to be
          // moved before the next Pop.
          m_OrderedOpenSet.Update(y);
        }
      }
    }
    return std::nullopt;
  }

  const int Width;
  const int Height;

 protected:
  static constexpr double SQRT_2 = 1.4142135623730951;

  /// The straight-line distance.
  virtual double Heuristic(const PathNode& inStart, const PathNode& inEnd) const {
    // From (0, 0) to (3, 4) this gives 5 while straight steps need 7, so with steps of cost 1 it
    // does not overestimate.
    return std::hypot(inStart.X - inEnd.X, inStart.Y - inEnd.Y);
  }
  /// 1 for a straight neighbour, the square root of 2 for a diagonal one.
  virtual double NeighborDistance(const PathNode& inStart, const PathNode& inEnd) const {
    switch (std::abs(inStart.X - inEnd.X) + std::abs(inStart.Y - inEnd.Y)) {
      case 0:
        return 0;
      case 1:
        return 1;
      case 2:
        return SQRT_2;
      default:
        throw std::logic_error("the cells are not neighbours");
    }
  }

 private:
  /// Which records a set holds, by cell.
  class OpenCloseMap {
   public:
    OpenCloseMap(int width, int height) : m_Height(height), m_Map(static_cast<size_t>(width) * height) {}
    // A record must be absent when it is added: a second Add would count it twice, and one Remove
    // would not bring the count back to 0.
    void Add(PathNode* node) {
      ++m_Count;
      Slot(*node) = node;
    }
    void Remove(PathNode* node) {
      --m_Count;
      Slot(*node) = nullptr;
    }
    bool Contains(const PathNode* node) const { return m_Map[Offset(*node)] != nullptr; }
    bool IsEmpty() const { return m_Count == 0; }
    void Clear() {
      m_Count = 0;
      std::fill(m_Map.begin(), m_Map.end(), nullptr);
    }

   private:
    size_t Offset(const PathNode& node) const { return static_cast<size_t>(node.X) * m_Height + node.Y; }
    PathNode*& Slot(const PathNode& node) { return m_Map[Offset(node)]; }

    int m_Height;
    int m_Count = 0;
    std::vector<PathNode*> m_Map;
  };

  PathNode& Record(int x, int y) {
    // Without the check a bad y would land on another cell: with Height 19, (2, 19) gives index
    // 57, which belongs to (3, 0).
    if (x < 0 || y < 0 || x >= Width || y >= Height)
      throw std::out_of_range("the cell lies outside the grid");
    return m_SearchSpace[static_cast<size_t>(x) * Height + y];
  }
  PathNode*& CameFrom(const PathNode& node) {
    return m_CameFrom[static_cast<size_t>(node.X) * Height + node.Y];
  }

  void StoreNeighborNodes(const PathNode& node, std::array<PathNode*, 8>& neighbors) {
    const int x = node.X, y = node.Y;
    // Slots 0, 2, 5 and 7 stay null, as do those beyond an edge: cell (0, 0) of a larger grid
    // fills only 4 and 6. Search skips the nulls.
    neighbors = {};
    if (y > 0) neighbors[1] = &Record(x, y - 1);
    if (x > 0) neighbors[3] = &Record(x - 1, y);
    if (x < Width - 1) neighbors[4] = &Record(x + 1, y);
    if (y < Height - 1) neighbors[6] = &Record(x, y + 1);
  }

  Path ReconstructPath(PathNode& end) {
    Path path;
    // The start has no predecessor, as it is closed before its neighbours are looked at, so the
    // walk ends there. For A, B, C it puts B and then A in front, and C is added last.
    for (PathNode* node = CameFrom(end); node; node = CameFrom(*node)) path.push_front(node->UserContext);
    path.push_back(end.UserContext);
    return path;
  }

  std::vector<PathNode> m_SearchSpace;
  OpenCloseMap m_ClosedSet;
  OpenCloseMap m_OpenSet;
  OpenCloseMap m_RuntimeGrid;
  PriorityQueue<PathNode> m_OrderedOpenSet;
  std::vector<PathNode*> m_CameFrom;
};

}  // namespace Grivalt
