/*
 * Turns authored runs of cells and shop slots into a grid, then answers who stands where and how
 * to walk from one cell to another. Declare reads the records, OnStart builds the grid from them,
 * and GetNode and FindPath need that grid. m_Cells owns the cells, while the shop, queue, entry
 * and exit lookups and the path finder hold plain pointers to them, so CreateMapNodeGrid renews
 * them together. Entities moving between cells are reported through Raise to MapEventListener.
 */
#include "simulation/map/IslandMap.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/assets/Fields.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/framework/text/Format.h"
#include "simulation/buttons/SceneButtonQueue.h"
#include "simulation/entity/Entity.h"
#include "simulation/shop/IslandShopConfigHelper.h"

namespace Halvora::Game {

using Engine::Fields;

namespace {

// The match is exact, case included. An unknown name throws, and Declare turns that into a failure
// of the run being read.
void FromText(std::string_view text, IslandMap::MapNodeType& type) {
  static constexpr std::pair<std::string_view, IslandMap::MapNodeType> names[] = {
      {"Wall", IslandMap::MapNodeType::Wall},
      {"Road", IslandMap::MapNodeType::Road},
      {"Shop", IslandMap::MapNodeType::Shop},
      {"Out", IslandMap::MapNodeType::Out},
      {"Queue", IslandMap::MapNodeType::Queue}};
  for (const auto& [name, value] : names) {
    if (name == text) return void(type = value);
  }
  throw std::invalid_argument("no cell kind '" + std::string(text) + "'");
}

}  // namespace

// Wall is refused even when validTypes lists it, and a blocked cell is refused whatever its kind.
bool IslandMap::NodeSearchObject::ValidNode(const MapNode& node) const {
  if (node.block || node.type == MapNodeType::Wall) return false;
  return validTypes.empty() || std::ranges::find(validTypes, node.type) != validTypes.end();
}

// The order matters to listeners: during NODE_LEAVE the entity still names its old cell but is off
// that cell's list, and at NODE_ENTER both the entity and the new list are up to date. Entering
// the cell it already stands on raises both events and moves it to the back of the list.
void IslandMap::MapNode::Enter(Entity& entity) {
  if (MapNode* previous = entity.CurrentMapNode()) previous->Leave(entity);
  entity.SetCurrentMapNode(this);
  entities.push_back(&entity);
  map->Raise(EnterNodeArgs(*this, entity));
}

void IslandMap::MapNode::Leave(Entity& entity) {
  Forget(entity);
  map->Raise(LeaveNodeArgs(*this, entity));
}

void IslandMap::MapNode::Forget(const Entity& entity) {
  // Erasing in place keeps the order of arrival, so FirstEntity stays the one that entered before
  // the others.
  if (const auto found = std::ranges::find(entities, &entity); found != entities.end()) entities.erase(found);
}

bool IslandMap::MapNode::IsJam() const {
  return (type == MapNodeType::Queue || type == MapNodeType::Shop) && !entities.empty();
}

float IslandMap::MapNode::Distance(const Entity& entity) const {
  const Engine::Vec3 at = entity.Object().LocalPosition();
  return glm::distance(pos, Engine::Vec2(at.x, at.z));
}

IslandMap::IslandMap() = default;
IslandMap::~IslandMap() = default;

void IslandMap::Declare(Fields& fields) {
  fields.Field("basePoint", basePoint);
  fields.Field("rowNum", rowNum);
  fields.Field("colNum", colNum);
  fields.Field("nodeSize", nodeSize);
  // A run of cells of one kind along a row or a column, both ends included.
  fields.Each("Cells", [this](Fields& run) {
    Engine::Vec2 from{0}, to{0};
    std::string kind;
    int slot = -1;
    run.Required("from", from);
    if (!run.Field("to", to)) to = from;
    run.Required("type", kind);
    run.Field("shopIndex", slot);
    MapNodeType type;
    try {
      FromText(kind, type);
    } catch (const std::invalid_argument& error) {
      run.Fail(error.what());
    }
    if (!run.IsReading()) return;
    const int x0 = static_cast<int>(from.x), y0 = static_cast<int>(from.y);
    const int x1 = static_cast<int>(to.x), y1 = static_cast<int>(to.y);
    if (x0 != x1 && y0 != y1) run.Fail("a run of cells lies along one row or one column");
    // A run from (2, 5) to (2, 8) gives 3 steps with dx 0 and dy 1, so four cells; without "to"
    // there are 0 steps and the loop adds the single cell.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    const int dx = (x1 > x0) - (x1 < x0), dy = (y1 > y0) - (y1 < y0);
    for (int i = 0; i <= steps; ++i) roadNodes.push_back({x0 + dx * i, y0 + dy * i, type, slot});
  });
  fields.Each("ShopConfig", [this](Fields& slot) {
    ShopConfig config;
    Engine::Vec3 degrees{0};
    slot.Required("shopIndex", config.shopIndex);
    slot.Required("position", config.position);
    slot.Field("rotate", degrees);
    slot.Field("size", config.size);
    slot.Required("shopId", config.shopId);
    config.rotation = Engine::Euler(degrees);
    if (slot.IsReading()) shopConfigs.push_back(config);
  });
}

void IslandMap::OnStart() {
  CreateMapNodeGrid();
  for (SceneButtonQueue* button : Object().AllBelow<SceneButtonQueue>(Engine::Among::Active)) {
    if (!m_QueueButtons.emplace(button->shopIndex, *button).second) {
      throw std::logic_error(Framework::Format("two queue buttons for slot {0}", button->shopIndex));
    }
  }
}

void IslandMap::CreateMapNodeGrid() {
  // Both sizes are checked before anything is cleared, so a bad size leaves the earlier grid as it
  // was.
  if (rowNum <= 0) throw std::invalid_argument(Framework::Format("rowNum isValid,current value:{0}", rowNum));
  if (colNum <= 0) throw std::invalid_argument(Framework::Format("colNum isValid,current value:{0}", colNum));
  m_Cells.clear();
  orderPoints.clear();
  queueNodes.clear();
  m_Cells.reserve(static_cast<size_t>(rowNum) * colNum);
  for (int x = 0; x < rowNum; ++x) {
    for (int y = 0; y < colNum; ++y) {
      m_Cells.push_back(std::make_unique<MapNode>(Point{x, y}, *this, CalcMapNodePosition(x, y)));
    }
  }
  for (const SerializeRoadNodeData& record : roadNodes) {
    MapNode& cell = GetNode({record.x, record.y});
    cell.type = record.type;
    cell.shopIndex = record.shopIndex;
    if (record.type == MapNodeType::Shop) orderPoints.push_back(&cell);
    // Slot -1, the default of a record, means no shop, so such a queue cell gets its kind but no
    // entry in queueNodes.
    if (record.type == MapNodeType::Queue && record.shopIndex >= 0)
      queueNodes[record.shopIndex].push_back(&cell);
  }
  const auto inside = [this](Point p) { return p.X < rowNum && p.Y < colNum; };
  // The two points are fixed while the grid size is authored; where the grid is too small for one,
  // its pointer becomes null instead of GetNode throwing.
  enterMapNode = inside(EntryPoint) ? &GetNode(EntryPoint) : nullptr;
  exitNode = inside(ExitPoint) ? &GetNode(ExitPoint) : nullptr;
  std::vector<MapNode*> grid;
  grid.reserve(m_Cells.size());
  for (const auto& cell : m_Cells) grid.push_back(cell.get());
  // The finder reads the list as [x * height + y], so colNum has to be its height, matching the
  // order in which the cells were pushed.
  astarFinder = std::make_unique<AStarPathFinder<MapNode, NodeSearchObject>>(grid, rowNum, colNum);
}

const ShopConfig* IslandMap::GetShopConfigByIndex(int index) const {
  const auto found = std::ranges::find(shopConfigs, index, &ShopConfig::shopIndex);
  return found == shopConfigs.end() ? nullptr : &*found;
}

IslandMap::MapNode* IslandMap::GetShoppingPoint(int index) const {
  const auto found = std::ranges::find(orderPoints, index, &MapNode::shopIndex);
  return found == orderPoints.end() ? nullptr : *found;
}

const std::vector<IslandMap::MapNode*>* IslandMap::GetQueueNodes(int index) const {
  const auto found = queueNodes.find(index);
  return found == queueNodes.end() ? nullptr : &found->second;
}

IslandMap::MapNode& IslandMap::GetNode(Point point) const {
  if (point.X < 0 || point.Y < 0 || point.X >= rowNum || point.Y >= colNum) {
    throw std::out_of_range(Framework::Format("no cell [{0}, {1}]", point.X, point.Y));
  }
  // With 19 columns, {2, 3} is found at 2 * 19 + 3 = 41.
  return *m_Cells[static_cast<size_t>(point.X) * colNum + point.Y];
}

SceneButtonQueue* IslandMap::GetSceneQueueCompoment(int index) const {
  const auto found = m_QueueButtons.find(index);
  return found == m_QueueButtons.end() ? nullptr : found->second.Get();
}

std::optional<IslandMap::Path> IslandMap::FindPath(Point from, Point to, Entity* entity,
                                                   std::vector<MapNodeType> mapNodeTypes) {
  return astarFinder->Search(from, to, NodeSearchObject{entity, std::move(mapNodeTypes)});
}

void IslandMap::Reset() {
  // Entities still name their cells afterwards. Their next Enter therefore raises NODE_LEAVE for a
  // cell that no longer lists them, which Forget tolerates.
  for (const auto& cell : m_Cells) cell->Clear();
}

void IslandMap::Clear() {
  for (IslandShopConfigHelper* helper :
       Engine::World::Current().Root().AllBelow<IslandShopConfigHelper>(Engine::Among::Active)) {
    helper->Object().Destroy();
  }
  for (const auto& [slot, button] : m_QueueButtons) {
    if (button) button->SetEnable(false);
  }
}

Engine::Vec2 IslandMap::CalcMapNodePosition(int x, int y) const {
  // With a base of 0 and a size of 0.8, cell (3, 2) lies at world x 2.4 and z 1.6.
  return {basePoint.x + nodeSize * x, basePoint.z + nodeSize * y};
}

void IslandMap::Raise(const MapEventArgs& args) {
  MapEventListener.Emit(*this, args);
}

}  // namespace Halvora::Game
