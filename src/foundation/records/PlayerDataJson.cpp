/*
 * Turns the player's record into JSON text and back, with a `Write` and a `Read` for each part,
 * nested as the record is. The writers hold values to what the readers accept. The readers go
 * through `JsonRecord`, so a bad value ends the whole read with a `JsonError` that names its path,
 * while a few values are mended with a warning instead. Shops need the data tables loaded first,
 * as their row and dish are looked up while they are read.
 */
#include "foundation/records/PlayerDataJson.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "foundation/Constants.h"
#include "foundation/records/JsonRecord.h"
#include "foundation/records/Limits.h"
#include "foundation/records/MissingRow.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/host/Log.h"
#include "platform/framework/data/DataTableStore.h"

namespace Halvora {
namespace {

using Engine::DateTime;
using Framework::Json;
using Game::MortgageManagerData;

template <class T>
Json Write(const Currency<T>& amount) {
  // A negative amount is written as 0, because the readers refuse negative amounts and with them
  // the whole record.
  return {{"currencyType", amount.Type()}, {"value", std::max(amount.Value(), T(0))}};
}

// Checks the currency before it hands out the value, so gold bars stored where money belongs are
// refused. The caller picks the number's type and range.
JsonRecord ValueOf(const JsonRecord& amount, CurrencyType type) {
  const JsonRecord currency = amount["currencyType"];
  currency.Require(currency.Int() == static_cast<int>(type), "is the wrong currency");
  return amount["value"];
}

void Read(const JsonRecord& json, Money& money) {
  money.SetValue(ValueOf(json, CurrencyType::Money).Amount());
}

Json Write(const CommodityData& dish) {
  // The id is a constant that `Read` ignores: a shop's dish comes from its row in the Shop table.
  return {{"commodityId", 0},
          {"level", dish.level},
          {"isUpgrading", dish.isUpgrading},
          {"_serialUpgradeStartTime", dish.upgradeStartTime.Ticks()},
          {"_upgradeTimeTicks", dish.upgradeTime.Ticks()}};
}

void Read(const JsonRecord& json, CommodityData& dish) {
  // The level comes first, since the replacement length and the last check both depend on it.
  dish.level = json["level"].Int(0, CommodityData::MaxLevel);
  dish.isUpgrading = json["isUpgrading"].Bool();
  dish.upgradeStartTime = json["_serialUpgradeStartTime"].Time();
  // A step lasts a while: a stored length of none or less, or of more than any step, is the table's.
  const JsonRecord length = json["_upgradeTimeTicks"];
  // Negative lengths are let through here so that they reach the mending below; a lower limit of 0
  // would throw and cost the whole record.
  const std::int64_t ticks = length.Ticks(-DateTime::MaxTicks);
  const auto longest = CommodityData::GetLevelUpgradeTime(0).Ticks();
  dish.upgradeTime = Engine::TimeSpan::FromTicks(ticks);
  if (ticks <= 0 || ticks > longest) {
    // The length is that of the step being researched, so a dish at level 2 gets the time of the
    // step to level 3.
    dish.upgradeTime = CommodityData::GetLevelUpgradeTime(dish.level + 1);
    Engine::Log::Warning("{} is {}, which no research lasts, and reads as {} s", length.Path(), ticks,
                         dish.upgradeTime.TotalSeconds());
  }
  json.Require(!(dish.isUpgrading && dish.IsMax()), "is researched beyond the last level");
}

Json Write(const ShopData& shop) {
  shop.OnBeforeSerialize();
  return {{"index", shop.index},
          {"_shopConfigId", shop.Config() ? shop.ID() : 0},
          {"level", shop.level},
          {"money", Write(shop.money)},
          {"commodityData", Write(*shop.commodityData)},
          {"PowerStepLevelCount", shop.PowerStepLevelCount}};
}

void Read(const JsonRecord& json, ShopData& shop) {
  // Order matters here: the row must be known before its dish can be looked up, and both are
  // checked before the remaining fields are read.
  const JsonRecord configId = json["_shopConfigId"];
  // Table ids start at 1: anything less is a spoilt record, not a row the tables have lost.
  configId.Require(configId.Int() > 0, "names no shop");
  shop.UpdateConfig(GameEntry::DataTable().GetDataRow<DRShop>(configId.Int()));
  // A `MissingRow` is not a `JsonError`, so `ReadStoredRecord` does not catch it and the record is
  // not set aside as unusable.
  if (!shop.Config()) throw MissingRow("Shop", configId.Int(), configId.Path());
  shop.UpdateCommodityConfig(shop.Config()->CommodityId());
  if (!shop.commodityData->Config()) throw MissingRow("Commodity", shop.Config()->CommodityId(), json.Path());
  const auto slotCount = static_cast<int>(GameEntry::DataTable().GetDataTable<DRShop>()->Rows().size());
  // Slots run from 0 to one less than the number of Shop rows, so 10 rows allow 0 to 9.
  shop.index = json["index"].Int(0, slotCount - 1);
  shop.level = json["level"].Int(1, HighestLevel);
  Read(json["money"], shop.money);
  Read(json["commodityData"], *shop.commodityData);
  // At least 1, because prices divide by this count and `PowerStep` takes a remainder by it.
  shop.PowerStepLevelCount = json["PowerStepLevelCount"].Int(1);
}

Json Write(const MortgageManagerData& ship) {
  ship.OnBeforeSerialize();
  return {{"level", ship.Level()}, {"m_TurboTimeTicks", ship.TurboTimeTicks()}};
}

void Read(const JsonRecord& json, MortgageManagerData& ship) {
  // Clamped where the other levels are checked: a stored ship level of 0 reads as 1 with a
  // warning, and the record stays usable.
  ship.SetLevel(static_cast<int>(json["level"].Clamped(1, HighestLevel)));
  ship.SetTurboTimeTicks(json["m_TurboTimeTicks"].Clamped(0, DateTime::MaxTicks));
  ship.OnAfterDeserialize();
}

// Sorts the stored keepers three ways: those with a row and a level join the island, those without
// a row are kept as text, and those with a row but level 0 are dropped.
void ReadKeepers(const JsonRecord& json, IslandData& island) {
  std::vector<int> unknownIds;
  const auto stored = json.Elements();
  for (std::size_t place = 0; place < stored.size(); ++place) {
    const JsonRecord& keeper = stored[place];
    const int id = keeper["id"].Int();
    const int level = keeper["level"].Int(0, HighestLevel);
    // Both lists are searched, since an id without a row never reaches `magicStoreKeepers` and its
    // repeat would go unnoticed there.
    keeper.Require(std::ranges::count(island.magicStoreKeepers, id, &StoreKeeperData::Id) == 0 &&
                       std::ranges::count(unknownIds, id) == 0,
                   "is listed twice");
    const auto* row = GameEntry::DataTable().GetDataRow<DRMagicStoreKeeper>(id);
    if (!row) {
      Engine::Log::Warning("{}: the MagicStoreKeeper table has no row {}; the keeper is kept as it is stored",
                           keeper["id"].Path(), id);
      unknownIds.push_back(id);
      // The place counts all stored entries, known or not, and rises through the loop, which gives
      // `PutBack` the ascending order it relies on.
      island.unknownKeepers.push_back({place, {}, keeper.Value().dump()});
    } else if (level > 0) {
      island.AddMagicStoreKeeper(std::make_shared<MagicStoreKeeperData>(*row, nullptr, level));
    } else {
      Engine::Log::Warning("{}.id {} is no keeper that has been unlocked, and is dropped", keeper.Path(), id);
    }
  }
}

void ReadShops(const JsonRecord& json, IslandData& island) {
  const auto slots = json["shopIndexs"].Elements();
  const auto shops = json["shopsList"].Elements();
  // The loop below indexes both lists with one counter, so unequal lengths must be refused first.
  json.Require(slots.size() == shops.size(), "does not have one slot for each shop");
  for (std::size_t i = 0; i < shops.size(); ++i) {
    const int slot = slots[i].Int();
    const auto shop = std::make_shared<ShopData>();
    Read(shops[i], *shop);
    shop->OnAfterDeserialize();
    // The slot is stored twice, in the slot list and inside the shop, and the two must agree.
    shops[i].Require(shop->index == slot, "is listed under another slot");
    shops[i].Require(!island.shops.contains(slot), "is listed twice");
    island.AddShopData(slot, shop);
  }
  // Runs after the loop, so that a stored shop in slot 0 is already in place.
  island.AddStartingShop();
}

Json Write(const IslandData& island) {
  Json keepers = Json::array();
  for (const auto& keeper : island.magicStoreKeepers) {
    keepers.push_back({{"id", keeper->Id()}, {"level", keeper->Level()}});
  }
  // Known keepers are written first and the others inserted between them: with A, X, B stored and
  // X unknown, A, B becomes A, X, B again at place 1.
  for (const KeptEntry& keeper : island.unknownKeepers) PutBack(keepers, keeper.place, keeper.value);
  Json slots = Json::array();
  Json shops = Json::array();
  for (const auto& [slot, shop] : island.shops) {
    // `NoSlot` is -1, which the reader refuses as an index. Skipping the shop before either push
    // keeps both lists equally long.
    if (shop->index == ShopData::NoSlot) continue;
    slots.push_back(slot);
    shops.push_back(Write(*shop));
  }
  // Only a promotion that has not ended replaces the saved ticks; otherwise the value from before
  // is written again.
  if (island.PromotionEndTime >= DateTime::Now())
    island.savedPromotionEndTicks = island.PromotionEndTime.Ticks();

  // The ship's load is as good as home: counted in, it is not lost when the game ends before it unloads.
  return {{"money", Write(island.money + island.manager->onBoard)},
          {"level", island.level},
          {"islandId", island.islandId},
          {"reputation", island.reputation},
          {"MoneySpent", Write(island.MoneySpent)},
          {"m_LeaveTimeTicks", island.leftAt.Ticks()},
          {"manager", Write(*island.manager)},
          {"magicStoreKeepers", keepers},
          {"shopIndexs", slots},
          {"shopsList", shops},
          {"m_PromotionEndTimeTicks", island.savedPromotionEndTicks}};
}

void Read(const JsonRecord& json, IslandData& island) {
  Read(json["money"], island.money);
  island.level = json["level"].Int(1);
  island.islandId = json["islandId"].Int();
  island.reputation = json["reputation"].Int(0);
  Read(json["MoneySpent"], island.MoneySpent);
  island.leftAt = json["m_LeaveTimeTicks"].Time();
  Read(json["manager"], *island.manager);
  ReadKeepers(json["magicStoreKeepers"], island);
  ReadShops(json, island);
  // The lower limit of -1 admits that one negative value, which `Ticks(0)` would refuse.
  island.savedPromotionEndTicks = json["m_PromotionEndTimeTicks"].Ticks(-1);
  island.PromotionEndTime = DateTime::FromTicks(island.savedPromotionEndTicks);
}

}  // namespace

std::string WritePlayerData(const PlayerData& player) {
  Json islands = Json::array();
  // The map's key is not written by itself; reading takes it back from each island's own
  // `islandId`.
  for (const auto& [id, island] : player.islands) islands.push_back(Write(island));

  return Framework::JsonCodec::Write({{"coin", Write(player.coin)},
                                      {"m_CreateAtTicks", player.CreateAt().Ticks()},
                                      {"guideStep", player.guideStep},
                                      {"islandList", islands},
                                      {"_tickFreeCoinFecthTime", player.FreeCoinFecthTime.Ticks()},
                                      {"_tickFreeTreasureBoxTime", player.FreeTreasureBoxTime.Ticks()}});
}

std::shared_ptr<PlayerData> ReadPlayerData(std::string_view text) {
  // The records below hold references into this document, so it has to stay alive until the
  // function returns.
  const Json document = Framework::JsonCodec::Parse(text);
  const JsonRecord json(document, std::string(Constant::DataSaveKey::PlayerData));

  auto player = std::make_shared<PlayerData>();
  // Gold bars are read as a whole number from 0 up, not as an `Amount`, so a fraction is refused.
  player->coin.SetValue(ValueOf(json["coin"], CurrencyType::Coin).Int(0));
  player->SetCreateAt(json["m_CreateAtTicks"].Time());
  player->guideStep = json["guideStep"].Int();
  player->FreeCoinFecthTime = json["_tickFreeCoinFecthTime"].Time();
  player->FreeTreasureBoxTime = json["_tickFreeTreasureBoxTime"].Time();
  for (const JsonRecord& island : json["islandList"].Elements()) {
    // An id seen before leaves the first island untouched and `isNew` false, and the check throws
    // before `Read` could fill the same island twice.
    const auto [entry, isNew] =
        player->islands.try_emplace(island["islandId"].Int(IslandData::FirstIslandId));
    island.Require(isNew, "is listed twice");
    Read(island, entry->second);
  }
  // `FirstIsland()` looks this island up with `at`, which would throw later, in the middle of the
  // game.
  json.Require(player->islands.contains(IslandData::FirstIslandId), "has no island 1");
  return player;
}

}  // namespace Halvora
