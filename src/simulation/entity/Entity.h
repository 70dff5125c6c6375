#pragma once

#include "platform/framework/entity/EntityBehaviour.h"
#include "simulation/map/IslandMap.h"

namespace Halvora::Game {

/// The base of the island's entities. One that is hidden leaves the list of the cell it stood on.
class Entity : public Framework::EntityBehaviour {
 public:
  ~Entity() override { ForgetMapNode(); }

  /// Hands out 1, 2, 3 and so on, for as long as the process runs.
  static int nextEntityId() { return ENTITY_ID_GENERATOR++; }

  /// The cell it stands on, or null.
  IslandMap::MapNode* CurrentMapNode() const { return currentMapNode.Get(); }
  void SetCurrentMapNode(IslandMap::MapNode* node) { currentMapNode = node; }

 protected:
  /// Leaves its cell's list without an event; a hidden entity calls it.
  void ForgetMapNode() {
    if (IslandMap::MapNode* node = currentMapNode.Get()) node->Forget(*this);
    currentMapNode = nullptr;
  }

 private:
  Engine::Handle<IslandMap::MapNode> currentMapNode;
  static inline int ENTITY_ID_GENERATOR = 1;
};

/// A shop or a locked plot: what a building slot can hold.
class Building : public Entity {};

}  // namespace Halvora::Game
