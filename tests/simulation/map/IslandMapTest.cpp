/*
 * Checks how the map turns road records into cells and keeps track of who stands where. The
 * fixture sets the grid's size, adds records, builds the cells and only then listens, so the
 * events it stores come from walkers alone. Tests move two walkers between cells of the first row
 * and compare the cells' entities, jams and events.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/scene/World.h"
#include "simulation/entity/Entity.h"
#include "simulation/map/IslandMap.h"

namespace Halvora::Game {
namespace {

using Kind = IslandMap::MapNodeType;
using Event = IslandMap::MapEvent;

class Walker final : public Entity {};

class IslandMapCells : public testing::Test {
 protected:
  IslandMapCells() : m_Map(m_World.Root().CreateChild("Map").Add<IslandMap>()) {
    // Six cells by three, each 0.5 wide, starting at x = -2 and z = 5.
    m_Map.SetGrid({-2, 0, 5}, 6, 3, 0.5f);
    // A record names column, row, kind and shop slot, with -1 for no slot. Cells without a record
    // become walls.
    m_Map.AddRoadNode({0, 0, Kind::Road, -1});
    m_Map.AddRoadNode({1, 0, Kind::Queue, 2});
    m_Map.AddRoadNode({2, 0, Kind::Shop, 2});
    m_Map.AddRoadNode({3, 0, Kind::Queue, -1});
    m_Map.CreateMapNodeGrid();
    m_Events = m_Map.MapEventListener.Connect([this](IslandMap&, const IslandMap::MapEventArgs& e) {
      const auto& node = dynamic_cast<const IslandMap::NodeArgs&>(e).node;
      // Storing X alone is enough, as the tests use only row 0.
      m_Seen.emplace_back(e.EventId(), node.X());
    });
  }
  IslandMap::MapNode& Cell(int x) { return m_Map.GetNode({x, 0}); }

  Engine::World m_World;
  IslandMap& m_Map;
  Engine::SceneObject& m_Walkers = m_World.Root().CreateChild("Walkers");
  Walker& a = m_Walkers.Add<Walker>();
  Walker& b = m_Walkers.Add<Walker>();
  std::vector<std::pair<Event, int>> m_Seen;
  // Declared last and so destroyed first: the listener is gone before the list and the world it
  // works with.
  Engine::Connection m_Events;
};

TEST_F(IslandMapCells, RecordsGiveKindsSlotsAndPlaces) {
  EXPECT_EQ(Cell(0).Type(), Kind::Road);
  EXPECT_EQ(Cell(5).Type(), Kind::Wall);
  EXPECT_EQ(Cell(5).ShopIndex(), 0);
  EXPECT_EQ(m_Map.GetShoppingPoint(2), &Cell(2));
  ASSERT_TRUE(m_Map.GetQueueNodes(2));
  EXPECT_EQ(m_Map.GetQueueNodes(2)->size(), 1u);  // the queue cell of no slot is in no list
  EXPECT_EQ(m_Map.GetQueueNodes(3), nullptr);
  // Column 4 lies at -2 + 4 * 0.5 = 0, and row 0 at 5.
  EXPECT_EQ(Cell(4).Pos(), Engine::Vec2(0, 5));
  EXPECT_EQ(m_Map.EnterMapNode(), nullptr);  // the grid is too small for the island's entry
  EXPECT_THROW(m_Map.GetNode({6, 0}), std::out_of_range);
}

TEST_F(IslandMapCells, EnteringLeavesTheCellBeforeAndRaisesEvents) {
  Cell(0).Enter(a);
  Cell(1).Enter(a);
  // Entering the same cell again still leaves and enters it, yet the walker is listed once.
  Cell(1).Enter(a);
  // Leaving raises an event even for an entity that was not in the cell.
  Cell(2).Leave(b);
  EXPECT_EQ(m_Seen, (std::vector<std::pair<Event, int>>{{Event::NODE_ENTER, 0},
                                                        {Event::NODE_LEAVE, 0},
                                                        {Event::NODE_ENTER, 1},
                                                        {Event::NODE_LEAVE, 1},
                                                        {Event::NODE_ENTER, 1},
                                                        {Event::NODE_LEAVE, 2}}));
  EXPECT_EQ(Cell(1).Entities(), std::vector<Entity*>{&a});
  EXPECT_EQ(a.CurrentMapNode(), &Cell(1));
}

TEST_F(IslandMapCells, OnlyQueueAndShopCellsJam) {
  Cell(0).Enter(a);
  EXPECT_FALSE(Cell(0).IsJam());
  EXPECT_FALSE(Cell(1).IsJam());
  Cell(1).Enter(b);
  EXPECT_TRUE(Cell(1).IsJam());
  // Reset() clears the jam but does not touch the walker's own note of its cell.
  m_Map.Reset();
  EXPECT_FALSE(Cell(1).IsJam());
  EXPECT_EQ(b.CurrentMapNode(), &Cell(1));
}

TEST_F(IslandMapCells, AnEntityThatGoesLeavesItsCell) {
  Cell(2).Enter(a);
  a.Destroy();
  // Destruction takes effect with the next frame, and only then must the cell be empty.
  m_World.RunFrame();
  EXPECT_TRUE(Cell(2).Entities().empty());
}

TEST(IslandMapGrid, RefusesAnEmptyGrid) {
  IslandMap map;
  map.SetGrid(Engine::Vec3(0), 0, 5, 1);
  // SetGrid() accepts any size; the refusal comes when the cells are built.
  EXPECT_THROW(map.CreateMapNodeGrid(), std::invalid_argument);
  map.SetGrid(Engine::Vec3(0), 5, -1, 1);
  EXPECT_THROW(map.CreateMapNodeGrid(), std::invalid_argument);
}

}  // namespace
}  // namespace Halvora::Game
