/*
 * Covers the way of the player record from memory to the store and back. Most tests put a record's
 * text into the store, load it, and then save, drop and load again as a restart would. Bad content
 * meets one of three fates: an unusable record is set aside whole and replaced by the default, a
 * small flaw is mended with a warning, and a shop missing from the tables stops the load. Saving
 * depends on a loaded player, and times are judged against the latest moment known, not just the
 * clock.
 */
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "foundation/records/Limits.h"
#include "foundation/records/MissingRow.h"
#include "foundation/records/PlayerDataJson.h"
#include "foundation/records/RecordsFixture.h"

namespace Halvora {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;
using Framework::Json;

/// Every member differs from its default and from its neighbours.
const Json FullRecord = Json::parse(R"({
  "coin": {"currencyType": 0, "value": 42}, "m_CreateAtTicks": 639000000000000001, "guideStep": 4,
  "islandList": [{
    "money": {"currencyType": 1, "value": 0.30000000000000004}, "level": 3, "islandId": 1, "reputation": 17,
    "MoneySpent": {"currencyType": 1, "value": 1.5e200}, "m_LeaveTimeTicks": 639000000000000002,
    "manager": {"level": 151, "m_TurboTimeTicks": 639000000000000003},
    "magicStoreKeepers": [{"id": 2, "level": 5}, {"id": 1, "level": 6}],
    "shopIndexs": [0, 1],
    "shopsList": [
      {"index": 0, "_shopConfigId": 1, "level": 60, "money": {"currencyType": 1, "value": 12.5},
       "commodityData": {"commodityId": 0, "level": 5, "isUpgrading": false,
                         "_serialUpgradeStartTime": 7, "_upgradeTimeTicks": 8},
       "PowerStepLevelCount": 50},
      {"index": 1, "_shopConfigId": 2, "level": 9, "money": {"currencyType": 1, "value": 99.5},
       "commodityData": {"commodityId": 0, "level": 2, "isUpgrading": true,
                         "_serialUpgradeStartTime": 639000000000000004, "_upgradeTimeTicks": 150000000000},
       "PowerStepLevelCount": 40}],
    "m_PromotionEndTimeTicks": 639000000000000005}],
  "_tickFreeCoinFecthTime": 639000000000000006, "_tickFreeTreasureBoxTime": 639000000000000007})");

// The argument is the last digit of a time in the record above, so Moment(5) is the end of the
// promotion.
DateTime Moment(int n) {
  return DateTime::FromTicks(639'000'000'000'000'000 + n);
}

// Works on a copy, so cases don't affect each other. at() throws if the path doesn't exist, so a
// mistyped path can't quietly add a new member and leave the record valid.
std::string With(const std::string& path, const Json& value) {
  Json record = FullRecord;
  record.at(Json::json_pointer(path)) = value;
  return record.dump();
}

class Save : public RecordsFixture {
 protected:
  // The returned island belongs to the loaded player. Don't use it after another load or a
  // Restart, which replace that player.
  IslandData& StartWith(const std::string& stored) {
    m_Store.SetString("PlayerData", stored);
    GameEntry::LoadPlayerData();
    return GameEntry::playerData->FirstIsland();
  }

  // Saves, drops the player and loads again, so what the caller sees can only have come through
  // the store.
  static IslandData& Restart() {
    GameEntry::SavePlayerData();
    GameEntry::playerData.reset();
    GameEntry::LoadPlayerData();
    return GameEntry::playerData->FirstIsland();
  }
};

TEST_F(Save, EveryFieldComesBack) {
  // The record's times lie before the fixture's day.
  Engine::WallClock clock(Moment(0));
  StartWith(FullRecord.dump());
  IslandData& island = Restart();
  const PlayerData& player = *GameEntry::playerData;

  // Compares the text itself, so amounts and times must be written back digit for digit.
  EXPECT_EQ(m_Store.GetString("PlayerData"), FullRecord.dump());
  EXPECT_FALSE(m_Log.Contains("use default data"));
  EXPECT_EQ(player.coin.Value(), 42);
  EXPECT_EQ(player.CreateAt(), Moment(1));
  EXPECT_EQ(player.FreeCoinFecthTime, Moment(6));
  EXPECT_EQ(player.FreeTreasureBoxTime, Moment(7));
  EXPECT_EQ(island.money.Value(), 0.1 + 0.2);
  EXPECT_EQ(island.Reputation(), 17);
  EXPECT_EQ(island.LastLeaveTime(), Moment(2));
  EXPECT_EQ(island.PromotionEndTime, Moment(5));
  EXPECT_EQ(island.MaxUnlockShopIndex(), 1);
  EXPECT_EQ(island.manager->Level(), 151);
  EXPECT_EQ(island.magicStoreKeepers.at(0)->ShopIndex(), 1);

  // The research lasts 150000000000 ticks, which is 250 minutes. Ten minutes after its start, four
  // hours are left.
  clock.Set(Moment(4) + TimeSpan::FromMinutes(10));
  const ShopData& shop = *island.shops.at(1);
  // The record holds commodityId 0, so the dish comes from the shop's row in the table. Its price
  // is 400, times 3 for research level 2, times shop level 9.
  EXPECT_EQ(shop.commodityData->CommodityId(), 3);
  EXPECT_EQ(shop.CommodityPrice().Value(), 400 * 3 * 9);
  EXPECT_EQ(shop.commodityData->GetUpgradeLeftTime(), TimeSpan::FromHours(4));
}

TEST_F(Save, ANewPlayerGetsTheStartingRecordAndKeepsItsShopWithoutAMap) {
  GameEntry::LoadPlayerData();
  EXPECT_TRUE(m_Log.Contains(Engine::Log::Level::Warning, "use default data"));

  const IslandData& island = Restart();
  // The first shop isn't written as long as no map has configured it, yet the loaded island has it
  // again.
  EXPECT_EQ(Json::parse(m_Store.GetString("PlayerData"))["islandList"][0]["shopsList"], Json::array());
  EXPECT_EQ(island.money.Value(), 800);
  EXPECT_EQ(island.manager->Level(), 3000);
  EXPECT_EQ(island.LeaveTime(), TimeSpan());
  EXPECT_EQ(island.shops.at(0)->commodityData->CommodityId(), 1);
  // Having no record is not damage, so nothing is set aside.
  EXPECT_FALSE(m_Store.HasKey("PlayerData.damaged"));
}

// The promotion ends after four hours and the player is away for nine. Both restarts save once the
// end has passed, and neither may clear it or move it.
TEST_F(Save, APromotionThatEndsWhileAwayIsStillKnown) {
  const DateTime end = m_Clock.Now() + TimeSpan::FromHours(4);
  StartWith(FullRecord.dump()).PromotionEndTime = end;
  GameEntry::SavePlayerData();
  m_Clock.Advance(TimeSpan::FromHours(9));
  Restart();
  EXPECT_EQ(Restart().PromotionEndTime, end);
}

TEST_F(Save, ARecordThatCannotBeUsedIsKeptAndReported) {
  const std::string island = "/islandList/0";
  const std::string shop = island + "/shopsList/1";
  const Json& firstIsland = FullRecord["islandList"][0];
  // Several cases look harmless after a careless conversion: 1 << 32 becomes 0 in 32 bits, and
  // ~0ull becomes -1 when signed. Others are well formed but contradict themselves: two keepers
  // with one id, a list of indexes that doesn't match the shops or their order, or research still
  // running at level 5, after the last step. The long run of brackets would exhaust the stack of a
  // reader that recurses for each one.
  const std::string damaged[] = {"",
                                 "not JSON",
                                 "null",
                                 "[]",
                                 "{}",
                                 FullRecord.dump().substr(0, 300),
                                 std::string(100'000, '['),
                                 With("/coin/value", "42"),
                                 With("/coin/value", 1.5),
                                 With("/coin/value", -1),
                                 With("/coin/value", 1ll << 32),
                                 With("/coin/currencyType", 1),
                                 With("/m_CreateAtTicks", ~0ull),
                                 With("/islandList", Json::array()),
                                 With("/islandList", {firstIsland, firstIsland}),
                                 With(island + "/islandId", 2),
                                 With(island + "/money/value", nullptr),
                                 With(island + "/money/value", -0.5),
                                 With(island + "/m_LeaveTimeTicks", DateTime::MaxTicks + 1),
                                 With(island + "/magicStoreKeepers/1/id", 2),
                                 With(island + "/shopIndexs", {0}),
                                 With(island + "/shopIndexs", {1, 0}),
                                 With(shop + "/level", 0),
                                 With(shop + "/PowerStepLevelCount", 0),
                                 With(shop + "/commodityData/level", 5),
                                 With(shop + "/commodityData/isUpgrading", 1)};
  // Each record set aside is numbered after the ones before it, which stay.
  const auto aside = [](std::size_t n) {
    return n == 0 ? std::string("PlayerData.damaged") : "PlayerData.damaged." + std::to_string(n);
  };
  // The store is shared by all passes, so the record of pass n lands under the nth name. The log
  // is captured anew each time: one fault per pass means that the restart, which saves and loads
  // the default, adds none.
  for (std::size_t n = 0; n < std::size(damaged); ++n) {
    // Cuts the text short, since one of the records is 100,000 characters long.
    SCOPED_TRACE(damaged[n].substr(0, 1000));
    const Engine::Log::Capture log;
    EXPECT_EQ(StartWith(damaged[n]).money.Value(), 800);
    Restart();
    EXPECT_EQ(m_Store.GetString(aside(n), "missing"), damaged[n]);
    EXPECT_EQ(log.Faults().size(), 1u);
  }
  EXPECT_EQ(m_Store.GetString(aside(0)), damaged[0]);

  // A number stored where text belongs is treated like any other unusable record and set aside as
  // its digits.
  m_Store.SetInt("PlayerData", 7);
  GameEntry::LoadPlayerData();
  EXPECT_EQ(m_Store.GetString(aside(std::size(damaged))), "7");
}

// Here the record is sound and the table lacks the row, so the record is neither set aside nor
// replaced by the default. The exception leaves no player loaded, and a later save therefore
// writes nothing over the stored text.
TEST_F(Save, AShopThatTheTablesLackStopsTheLoadAndLeavesTheStoreAsItWas) {
  const std::string stored = With("/islandList/0/shopsList/1/_shopConfigId", 99);
  m_Store.SetString("PlayerData", stored);
  m_Store.SetString("PlayerData.damaged", "an earlier record");
  try {
    GameEntry::LoadPlayerData();
    ADD_FAILURE() << "the record was taken";
  } catch (const MissingRow& missing) {
    EXPECT_EQ(missing.Table(), "Shop");
    EXPECT_EQ(missing.Id(), 99);
  }
  EXPECT_EQ(GameEntry::playerData, nullptr);
  GameEntry::SavePlayerData();
  EXPECT_EQ(m_Store.GetString("PlayerData"), stored);
  EXPECT_EQ(m_Store.GetString("PlayerData.damaged"), "an earlier record");
  EXPECT_FALSE(m_Store.HasKey("PlayerData.damaged.1"));
}

// A missing keeper doesn't stop the load as a missing shop does. It is absent from the island, but
// its entry is remembered along with its place, so the saved list still has it ahead of the other
// one.
TEST_F(Save, AKeeperThatTheTablesLackIsWrittenBackWhereItStood) {
  const std::string stored = With("/islandList/0/magicStoreKeepers/0/id", 99);
  const Engine::Log::Capture log;
  EXPECT_EQ(StartWith(stored).magicStoreKeepers.size(), 1u);
  EXPECT_TRUE(log.Contains("the MagicStoreKeeper table has no row 99"));
  Restart();
  EXPECT_EQ(Json::parse(m_Store.GetString("PlayerData"))["islandList"][0]["magicStoreKeepers"],
            Json::parse(stored)["islandList"][0]["magicStoreKeepers"]);
}

TEST_F(Save, SmallFlawsAreMendedAndReportedWithoutLosingTheIsland) {
  const std::string island = "/islandList/0";
  const std::string research = island + "/shopsList/1/commodityData";
  EXPECT_EQ(StartWith(With(island + "/manager/level", -3)).manager->Level(), 1);
  // A level above the limit is lowered to the limit, just as one below 1 is raised to 1.
  EXPECT_EQ(StartWith(With(island + "/manager/level", std::numeric_limits<int>::max())).manager->Level(),
            HighestLevel);
  EXPECT_EQ(StartWith(With(island + "/manager/m_TurboTimeTicks", -5)).manager->TurboDeadline(), DateTime());
  EXPECT_EQ(StartWith(With(island + "/magicStoreKeepers/0/id", 99)).magicStoreKeepers.size(), 1u);
  // A research that would end before it began lasts its step's time.
  for (const std::int64_t length : {std::int64_t{0}, std::int64_t{-1}, DateTime::MaxTicks}) {
    const IslandData& mended = StartWith(With(research + "/_upgradeTimeTicks", length));
    EXPECT_EQ(mended.shops.at(1)->commodityData->UpgradeTime(), TimeSpan::FromMinutes(250)) << length;
  }
  EXPECT_EQ(m_Log.Faults().size(), 0u);
  // One warning for each mended record: four single cases and three lengths.
  EXPECT_EQ(
      std::ranges::count(m_Log.Lines(), Engine::Log::Level::Warning, &Engine::Log::Capture::Line::Level), 7);
  EXPECT_FALSE(m_Store.HasKey("PlayerData.damaged"));
}

// The clock was set back since the save: the present stands at the latest time the save knows of, the key
// or, in a save from before the key, the latest time its record took from the clock, and nothing stored
// moves.
TEST_F(Save, ASaveFromLaterThanTheClockHoldsThePresentAtItsLatestTime) {
  const std::string island = "/islandList/0";
  const DateTime dayLater = m_Clock.Now() + TimeSpan::FromDays(1);
  Json record = FullRecord;
  // The deadlines of the turbo and the promotion lie after the start of the research. They are
  // ends still to come, not times read from the clock, so they must not push the present forward.
  record.at(Json::json_pointer(island + "/manager/m_TurboTimeTicks")) =
      (dayLater + TimeSpan::FromMinutes(3)).Ticks();
  record.at(Json::json_pointer(island + "/m_PromotionEndTimeTicks")) =
      (dayLater + TimeSpan::FromHours(2)).Ticks();
  record.at(Json::json_pointer(island + "/shopsList/1/commodityData/_serialUpgradeStartTime")) =
      dayLater.Ticks();

  for (const auto& [latestKey, present] :
       {std::pair{std::string(), dayLater},
        {std::to_string((dayLater + TimeSpan::FromHours(1)).Ticks()), dayLater + TimeSpan::FromHours(1)}}) {
    SCOPED_TRACE(latestKey);
    // As a new run of the program, which has seen no time yet.
    DateTime::SetLatestSeen({});
    m_Store.SetString("LatestTime", latestKey);
    const IslandData& loaded = StartWith(record.dump());
    EXPECT_EQ(DateTime::Now(), present);
    // With a key one hour later, the research has 250 - 60 = 190 minutes left and the turbo is 57
    // minutes past its end, which shows as a negative time. The stored deadlines stay the same in
    // both passes.
    const TimeSpan since = present - dayLater;
    EXPECT_EQ(loaded.manager->TurboLeftTime(), TimeSpan::FromMinutes(3) - since);
    EXPECT_EQ(loaded.PromotionEndTime, dayLater + TimeSpan::FromHours(2));
    EXPECT_EQ(loaded.shops.at(1)->commodityData->GetUpgradeLeftTime(), TimeSpan::FromMinutes(250) - since);
    EXPECT_EQ(Restart().PromotionEndTime, dayLater + TimeSpan::FromHours(2));
    // Saving writes the held present as the key, so the next run can't fall behind it either.
    EXPECT_EQ(m_Store.GetString("LatestTime"), std::to_string(present.Ticks()));
    EXPECT_EQ(Json::parse(m_Store.GetString("PlayerData")), record);
  }
}

// JSON has no infinity or NaN; the library writes both as null, and a null or negative amount
// would get the whole record refused on the next load. Saving therefore brings amounts into range
// first: infinity becomes the largest double and NaN becomes 0. The reputation of 17 shows that
// the record was read back and not replaced by the default.
TEST_F(Save, AmountsOutOfRangeNeverSpoilTheRecord) {
  IslandData& before = StartWith(FullRecord.dump());
  before.money.SetValue(std::numeric_limits<double>::infinity());
  before.MoneySpent.SetValue(std::nan(""));
  before.shops.at(0)->money.SetValue(-1e-9);
  GameEntry::playerData->coin.SetValue(-5);

  const IslandData& after = Restart();
  EXPECT_EQ(after.Reputation(), 17);
  EXPECT_EQ(after.money.Value(), std::numeric_limits<double>::max());
  EXPECT_EQ(after.MoneySpent.Value(), 0);
}

// The fixture leaves no player behind from the test before, so both saves run with nothing loaded.
// They must do nothing, or an empty state would overwrite the stored progress.
TEST_F(Save, NothingIsWrittenBeforeLoading) {
  m_Store.SetString("PlayerData", "the island");
  m_Store.SetString("PlayerCardData", "the cards");
  GameEntry::SavePlayerData();
  GameEntry::Card().Save();
  EXPECT_EQ(m_Store.GetString("PlayerData"), "the island");
  EXPECT_EQ(m_Store.GetString("PlayerCardData"), "the cards");
}

}  // namespace
}  // namespace Halvora
