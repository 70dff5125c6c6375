#pragma once

#include <map>

#include "foundation/amounts/Money.h"
#include "platform/framework/core/FrameworkComponent.h"

namespace Halvora {

/// Keeps each island's money price of a treasure box, which rises fourteenfold with each box bought with
/// money. The prices are kept under "IslandData" on pause and at quit.
class IslandComponent final : public Framework::FrameworkComponent {
 public:
  static constexpr double BaseBoxMoney = 750'000'000.0;
  static constexpr double BoxMoneyFactor = 14.0;

  struct IslandBaseData {
    Money moneyBox;
  };

  /// A stored text that cannot be read is logged, and every price starts at the floor.
  void Load();
  void Save();
  /// The stored price when it lies above the floor, else the floor.
  Money GetMoneyBoxById(int island) const;
  void IncreaseBoxMoney(int island);

 private:
  void OnApplicationPause(bool isPause) override {
    if (isPause) Save();
  }
  void OnQuit() override { Save(); }

  std::map<int, IslandBaseData> islandBaseData;
};

}  // namespace Halvora
