#pragma once

#include <map>

#include "foundation/amounts/Money.h"
#include "platform/framework/core/FrameworkComponent.h"

namespace Halvora {
namespace Game {
class ShopGame;
struct ShopGameEventArgs;
}  // namespace Game

/// The money price of a treasure box on each island, which grows with every box bought with money. It saves
/// the prices on pause and at quit.
class IslandComponent final : public Framework::FrameworkComponent {
 public:
  /// What is kept of one island.
  struct IslandBaseData {
    Money moneyBox;
  };

  /// Stored prices that cannot be used are reported, and every island starts from the first price.
  void Load();
  /// Puts the prices in the settings, for the records' next write. Writes nothing before `Load`, so that a
  /// pause during loading keeps the stored prices.
  void Save();

  /// Never below the first price.
  Money GetMoneyBoxById(int island) const;
  /// After a box bought with money.
  void IncreaseBoxMoney(int island);
  /// No island event changes a box price.
  void OnEvent(Game::ShopGame& /*sender*/, const Game::ShopGameEventArgs& /*args*/) {}

 private:
  void OnApplicationPause(bool isPause) override;
  void OnQuit() override { Save(); }

  std::map<int, IslandBaseData> islandBaseData;
  bool m_Loaded = false;
};

}  // namespace Halvora
