#pragma once

#include <functional>
#include <vector>

#include "foundation/amounts/Money.h"
#include "platform/engine/host/TimeSpan.h"

namespace Halvora {
class ShopFieldData;
}

namespace Halvora::Game {

class Shop;
class ShopGame;

/// What the island game asks of the HUD.
class IGameMainUI {
 public:
  virtual ~IGameMainUI() = default;
  virtual void UpdateMoney(const Money& money) = 0;
  /// `shops` are the open shops in slot order, for paging.
  virtual void ShowShopDetail(Shop& shop, const std::vector<Shop*>& shops) = 0;
  /// The offer stays untaken until the HUD tells the game `OfflineProfitTaken`.
  virtual void ShowOfflineProfit(Engine::TimeSpan time, const Money& profit) = 0;
  /// Takes the gold bars and calls back with true once the player agrees; a refusal drops the callback.
  virtual void ConfirmUnlockShop(ShopGame& game, ShopFieldData& data, std::function<void(bool)> result) = 0;
};

}  // namespace Halvora::Game
