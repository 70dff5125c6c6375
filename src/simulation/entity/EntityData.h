#pragma once

namespace Halvora::Game {

class ShopGame;

/// The base of the records that the island's entities are shown with.
struct EntityData {
  virtual ~EntityData() = default;

  /// Not owned; null until the island game has taken the record.
  ShopGame* game = nullptr;
};

}  // namespace Halvora::Game
