#pragma once

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/ShopConfig.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/SceneBehaviour.h"
#include "platform/engine/scene/Signal.h"
#include "simulation/map/SpatialAStar.h"

class SceneButtonQueue;

namespace Halvora::Game {

class Entity;

/// The island's walkable ground: a grid of cells with kinds, who stands where, and the path search. It is
/// built from the scene's records when its object starts; the queue buttons below it are found then too.
class IslandMap : public Engine::SceneBehaviour {
 public:
  enum class MapNodeType { Wall = 0, Road = 1, Shop = 2, Out = 3, Queue = 4 };
  enum class MapEvent { UNKNOWN = 0, NODE_ENTER = 1, NODE_LEAVE = 2 };
  using Point = Grivalt::Point;

  class MapNode;

  /// What a search may walk on: an empty list of kinds admits every kind but Wall.
  struct NodeSearchObject {
    Entity* entity = nullptr;
    std::vector<MapNodeType> validTypes;
    bool ValidNode(const MapNode& node) const;
  };

  /// Entities hold handles to cells, so a grid that is built again leaves none of them dangling.
  class MapNode final : public Grivalt::IPathNode<NodeSearchObject>, public Engine::Trackable {
   public:
    MapNode(Point point, IslandMap& map, Engine::Vec2 pos) : point(point), map(&map), pos(pos) {}

    Point GetPoint() const { return point; }
    int X() const { return point.X; }
    int Y() const { return point.Y; }
    MapNodeType Type() const { return type; }
    int ShopIndex() const { return shopIndex; }
    /// The ground point: x is world x, y is world z.
    Engine::Vec2 Pos() const { return pos; }
    bool Block() const { return block; }
    void SetBlock(bool value) { block = value; }
    const std::vector<Entity*>& Entities() const { return entities; }
    /// The first entity on the cell, or null.
    Entity* FirstEntity() const { return entities.empty() ? nullptr : entities.front(); }

    /// Leaves the entity's previous cell first, then raises NODE_ENTER.
    void Enter(Entity& entity);
    /// Raises NODE_LEAVE even for an entity that is not here; the entity keeps naming this cell.
    void Leave(Entity& entity);
    /// Drops the entity from the list without an event, as when it is hidden.
    void Forget(const Entity& entity);
    /// Only Queue and Shop cells jam.
    bool IsJam() const;
    float Distance(const Entity& entity) const;
    bool IsWalkable(const NodeSearchObject& obj) const override { return obj.ValidNode(*this); }
    void Clear() { entities.clear(); }

   private:
    friend class IslandMap;

    Point point;
    IslandMap* map;
    MapNodeType type = MapNodeType::Wall;
    Engine::Vec2 pos;
    bool block = false;
    int shopIndex = 0;
    std::vector<Entity*> entities;
  };

  struct SerializeRoadNodeData {
    int x = 0;
    int y = 0;
    MapNodeType type = MapNodeType::Wall;
    int shopIndex = -1;
  };

  struct MapEventArgs {
    virtual ~MapEventArgs() = default;
    virtual MapEvent EventId() const { return MapEvent::UNKNOWN; }
  };
  struct NodeArgs : MapEventArgs {
    NodeArgs(MapNode& node, Entity& entity) : node(node), entity(entity) {}
    MapNode& node;
    Entity& entity;
  };
  struct EnterNodeArgs final : NodeArgs {
    using NodeArgs::NodeArgs;
    MapEvent EventId() const override { return MapEvent::NODE_ENTER; }
  };
  struct LeaveNodeArgs final : NodeArgs {
    using NodeArgs::NodeArgs;
    MapEvent EventId() const override { return MapEvent::NODE_LEAVE; }
  };

  /// The search over the island: Manhattan estimate, every step costs 1.
  template <class TPathNode, class TUserContext>
  class AStarPathFinder final : public Grivalt::SpatialAStar<TPathNode, TUserContext> {
    using Base = Grivalt::SpatialAStar<TPathNode, TUserContext>;

   public:
    using Base::Base;

   protected:
    double Heuristic(const typename Base::PathNode& a, const typename Base::PathNode& b) const override {
      return std::abs(a.X - b.X) + std::abs(a.Y - b.Y);
    }
    double NeighborDistance(const typename Base::PathNode& a,
                            const typename Base::PathNode& b) const override {
      return Heuristic(a, b);
    }
  };
  using Path = std::list<MapNode*>;

  static constexpr Point EntryPoint{102, 1};
  static constexpr Point ExitPoint{4, 79};

  IslandMap();
  ~IslandMap() override;

  /// Cell events, with the map as sender.
  Engine::Signal<IslandMap&, const MapEventArgs&> MapEventListener;

  const ShopConfig* GetShopConfigByIndex(int index) const;
  const std::vector<ShopConfig>& ShopConfigs() const { return shopConfigs; }
  MapNode* GetShoppingPoint(int index) const;
  /// Null for a slot without queue cells.
  const std::vector<MapNode*>* GetQueueNodes(int index) const;
  MapNode* EnterMapNode() const { return enterMapNode; }
  MapNode* ExitNode() const { return exitNode; }
  MapNode& GetNode(Point point) const;
  int RowNum() const { return rowNum; }
  int ColNum() const { return colNum; }
  const std::map<int, Engine::Handle<::SceneButtonQueue>>& QueueButtons() const { return m_QueueButtons; }
  SceneButtonQueue* GetSceneQueueCompoment(int index) const;
  /// Cells from `from` to `to`, both included, or nothing.
  std::optional<Path> FindPath(Point from, Point to, Entity* entity, std::vector<MapNodeType> mapNodeTypes);
  /// Empties every cell's list, without events.
  void Reset();
  /// Removes the layout copies of shop models and switches every queue button off.
  void Clear();
  Engine::Vec2 CalcMapNodePosition(int x, int y) const;
  /// Builds the grid from the records; throws `std::invalid_argument` for a size of 0 or less.
  void CreateMapNodeGrid();

  /// Adds authored records, as the scene does; for tests that build a map by hand.
  void AddRoadNode(SerializeRoadNodeData record) { roadNodes.push_back(record); }
  void AddShopConfig(ShopConfig config) { shopConfigs.push_back(config); }
  void SetGrid(Engine::Vec3 origin, int rows, int columns, float size) {
    basePoint = origin, rowNum = rows, colNum = columns, nodeSize = size;
  }

  void Declare(Engine::Fields& fields) override;

 protected:
  void OnStart() override;

 private:
  void Raise(const MapEventArgs& args);

  Engine::Vec3 basePoint{0};
  int rowNum = 37;
  int colNum = 19;
  float nodeSize = 0.8f;
  std::vector<std::unique_ptr<MapNode>> m_Cells;
  std::vector<SerializeRoadNodeData> roadNodes;
  std::vector<ShopConfig> shopConfigs;
  std::vector<MapNode*> orderPoints;
  std::map<int, std::vector<MapNode*>> queueNodes;
  MapNode* enterMapNode = nullptr;
  MapNode* exitNode = nullptr;
  std::unique_ptr<AStarPathFinder<MapNode, NodeSearchObject>> astarFinder;
  std::map<int, Engine::Handle<::SceneButtonQueue>> m_QueueButtons;
};

}  // namespace Halvora::Game
