#include <functional>
#include <string>
#include <vector>

#include "foundation/Constants.h"
#include "foundation/records/PlayerDataJson.h"
#include "foundation/tables/DRPurchaser.h"
#include "platform/engine/host/PreferencesStore.h"
#include "progression/offers/PurchaserComponent.h"
#include "progression/rewards/ShopComponent.h"
#include "simulation/game/IslandFixture.h"
#include "simulation/ship/MortgageManagerData.h"
#include "ui/rewards/store/UI_ShopSections.h"

namespace Halvora::Game {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

class Clock;

/// A wait on the wall clock: what starts it, whether it has run out, how long it runs, and the settings it
/// keeps beside the record.
struct Wait {
  const char* name;
  std::function<void(Clock&)> start;
  std::function<bool(Clock&)> over;
  TimeSpan length;
  std::vector<std::string> keys;
};

class Clock : public IslandFixture {
 public:
  using IslandFixture::Game;
  using IslandFixture::Island;

 protected:
  /// The record and the wait's own settings, as a save would write them.
  std::string Stored(const Wait& wait) const {
    std::string text = WritePlayerData(*GameEntry::playerData);
    for (const std::string& key : wait.keys) text += "\n" + key + "=" + m_Preferences.GetString(key);
    return text;
  }
};

const DRPurchaser& DayOffer() {
  return *GameEntry::Purchaser().GetPurchaserByType(7);
}

int DailyCount() {
  return GameEntry::Setting().GetInt(UI_Shop_VideoRewardDaily::TodayKey());
}

const std::vector<Wait> Waits = {
    {"free gold bars", [](auto&) { GameEntry::Shop().FetchFreeCoin(); },
     [](auto&) { return GameEntry::Shop().FreeCoin()->Reach(); }, Constant::GameConfig::FreeCoinInterval},
    {"free box", [](auto&) { GameEntry::Shop().FetchTreasureBox({}); },
     [](auto&) { return GameEntry::Shop().FreeTreasureBox()->Reach(); }, TimeSpan::FromHours(12)},
    {"research", [](Clock& c) { c.Island().shops.at(0)->commodityData->Upgrade(); },
     [](Clock& c) {
       auto& research = *c.Island().shops.at(0)->commodityData;
       research.CheckFinish();
       return research.level == 1;
     },
     TimeSpan::FromMinutes(35)},
    {"offer window",
     [](auto&) {},
     [](auto&) { return PurchaserComponent::GetExpireLeftTime(DayOffer()) == 0; },
     TimeSpan::FromDays(1),
     {"Purchase_Expire:7"}},
    {"gift countdown",
     [](auto&) { GameEntry::Shop().ResetTimeCounter(); },
     [](auto&) { return GameEntry::Shop().NewUserDiscountTimeCounter()->Reach(); },
     TimeSpan::FromDays(1),
     {"GiftCountdownStart"}},
    {"daily videos",
     [](auto&) { GameEntry::Setting().SetInt(UI_Shop_VideoRewardDaily::TodayKey(), 5); },
     [](auto&) { return DailyCount() < 5; },
     TimeSpan::FromHours(15),
     {"DateRewardCount:20270104"}},
    {"daily gift",
     [](auto&) { GameEntry::Shop().dailyGift.SetTodayRewarded(); },
     [](auto&) { return GameEntry::Shop().dailyGift.HasGiftToday(); },
     TimeSpan::FromHours(15),
     {"2027-1-4"}},
    {"ship turbo",
     [](Clock& c) { c.Island().manager->AddTurboTime(Constant::GameConfig::MortgageTurboTime); },
     [](Clock& c) { return !c.Island().manager->Turbo(); },
     Constant::GameConfig::MortgageTurboTime + TimeSpan::FromTicks(1)},
    {"promotion", [](Clock& c) { c.Game().AddPromotionTime(); },
     [](Clock& c) { return c.Game().PromotionLeftTime() == TimeSpan(); },
     Constant::GameConfig::PromotionTimeAddStep},
    {"time away", [](Clock& c) { c.Game().SaveLeaveTime(); },
     [](Clock& c) { return c.Island().LeaveTime() >= TimeSpan::FromHours(1); }, TimeSpan::FromHours(1)},
};

// A month back, a whole wait passes and nothing runs out or moves; set right again, each wait ends exactly
// its length after it began.
TEST_F(Clock, SetBackAndRightEveryWaitGoesOnFromWhereItStood) {
  const DateTime begin = m_Clock.Now();
  ASSERT_EQ(begin, DateTime(2027, 1, 4, 9));
  for (const Wait& wait : Waits) {
    SCOPED_TRACE(wait.name);
    // Each wait begins at the same moment, as in a run of its own.
    DateTime::SetLatestSeen(begin);
    m_Clock.Set(begin);
    wait.start(*this);
    Game().SaveLeaveTime();
    EXPECT_FALSE(wait.over(*this));
    const std::string stored = Stored(wait);

    m_Clock.Set(begin - TimeSpan::FromDays(30));
    m_Clock.Advance(wait.length + TimeSpan::FromHours(1));
    EXPECT_EQ(DateTime::Now(), begin);
    EXPECT_FALSE(wait.over(*this));
    Game().SaveLeaveTime();
    EXPECT_EQ(Stored(wait), stored);

    m_Clock.Set(begin + wait.length - TimeSpan::FromSeconds(1));
    EXPECT_FALSE(wait.over(*this));
    m_Clock.Set(begin + wait.length);
    EXPECT_TRUE(wait.over(*this));
  }
}

// Play while the clock reads behind earns on the island, so it is no time away when the clock comes right.
TEST_F(Clock, PlayBehindTheClockIsNoAbsence) {
  const DateTime begin = DateTime::Now();
  m_Clock.Set(begin - TimeSpan::FromDays(1));
  m_World.RunFor(600);
  Game().SaveLeaveTime();
  EXPECT_LT(Island().LeaveTime(), TimeSpan());
  m_Clock.Set(begin + TimeSpan::FromMinutes(30));
  EXPECT_NEAR(Island().LeaveTime().TotalSeconds(), 20 * 60, 0.5);
}

}  // namespace
}  // namespace Halvora::Game
