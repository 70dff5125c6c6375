/*
 * Keeps one island's progress and carries out its prestige. Spending raises the beans that are
 * due, and Upgrade banks them, clears shops and money, and opens the first shop again. The highest
 * open slot is cached beside the shop map and can only rise between prestiges.
 */
#include "foundation/records/IslandData.h"

#include <algorithm>
#include <cmath>

#include "foundation/Constants.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/host/Log.h"
#include "progression/cards/CardComponent.h"

namespace Halvora {
namespace {

using Engine::DateTime;

constexpr double SpendingBeforeBeans = 1e9;
constexpr double FirstBeanCost = 800;
constexpr float BeanCostFactor = 1.15f;

}  // namespace

int IslandData::CurrentMagicBean() const {
  double excess = MoneySpent.Value() - SpendingBeforeBeans;
  // Written as a negation so that NaN also gives 0.
  if (!(excess > 0)) return 0;

  int beans = 1;
  // Each bean costs 1.15 times the last, and the first is granted for any excess. An excess of
  // 1000 pays 800, leaves 200, which is below 920, and stops at 2 beans; a bonus of 0.25 makes
  // that 2.5, rounded up to 3.
  for (; excess >= CalcMagicBeanCost(beans); ++beans) excess -= CalcMagicBeanCost(beans);

  const float bonus = GameEntry::Card().GetAdditionCalculator().GetIslandUpgradeBeanAddition(islandId);
  return Engine::Saturate(std::ceil(static_cast<float>(beans) * (1 + bonus)));
}

double IslandData::CalcMagicBeanCost(int k) {
  return FirstBeanCost * std::pow(static_cast<double>(BeanCostFactor), k - 1);
}

void IslandData::Upgrade(int addBean) {
  // Must come before MoneySpent is reset, since the beans are worked out from it.
  const double beans = addBean == CurrentBeans ? CurrentMagicBean() : addBean;
  reputation = Engine::Saturate(reputation + beans);
  shops.clear();
  // Handlers go first, so the reset of the spent sum reaches none of them. Those of money stay and
  // are told of its drop to 0.
  MoneySpent.onValueChanged.Clear();
  MoneySpent.SetValue(0);
  money.SetValue(0);
  // The update only ever raises this value, so the old maximum would otherwise outlast the cleared
  // shops.
  m_MaxUnlockShopIndex = ShopData::NoSlot;
  manager = std::make_shared<Game::MortgageManagerData>();
  AddStartingShop();
  level = Engine::Saturate(level + 1.0);
}

DateTime IslandData::LastLeaveTime() const {
  return leftAt == DateTime() ? DateTime::Now() : leftAt;
}

Engine::TimeSpan IslandData::LeaveTime() const {
  return leftAt == DateTime() ? Engine::TimeSpan() : DateTime::Now() - leftAt;
}

bool IslandData::AddMagicStoreKeeper(std::shared_ptr<MagicStoreKeeperData> keeper) {
  magicStoreKeepers.push_back(std::move(keeper));
  return true;
}

float IslandData::MagicStoreKeeperAddition() const {
  float total = 0;
  for (const auto& keeper : magicStoreKeepers) {
    if (keeper->Unlocked()) total += keeper->Addition();
  }
  return total;
}

std::shared_ptr<ShopData> IslandData::GetShopData(int slot) const {
  const auto found = shops.find(slot);
  return found == shops.end() ? nullptr : found->second;
}

void IslandData::AddShopData(int slot, std::shared_ptr<ShopData> shop) {
  shops.emplace(slot, std::move(shop));
  UpdateMaxUnlockShopIndex();
}

void IslandData::AddStartingShop() {
  if (!shops.contains(0)) AddShopData(0, std::make_shared<ShopData>(StartingDishId));
}

int IslandData::MaxUnlockShopIndex() {
  if (m_MaxUnlockShopIndex == ShopData::NoSlot) {
    UpdateMaxUnlockShopIndex();
    Engine::Log::Error("maxUnlockShopIndex:{}", m_MaxUnlockShopIndex);
  }
  return m_MaxUnlockShopIndex;
}

void IslandData::UpdateMaxUnlockShopIndex() {
  // Reads the slot from the record, not from the map key, so a shop that does not know its slot
  // yet leaves the maximum as it is.
  for (const auto& [slot, shop] : shops) m_MaxUnlockShopIndex = std::max(m_MaxUnlockShopIndex, shop->index);
}

}  // namespace Halvora
