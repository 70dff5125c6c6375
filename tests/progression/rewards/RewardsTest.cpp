/*
 * Checks what the player is given for waiting or returning: the price of money boxes, free gold
 * bars and treasure boxes, the daily gift, and the gifts on offer for a day. Most tests move the
 * clock and ask again. Reloading the shop rebuilds its timers from fetch times in the player
 * record, while gift flags are kept in the settings. The last two tests also write the record out
 * and read it back.
 */
#include "progression/ProgressionFixture.h"
#include "progression/cards/CardComponent.h"
#include "progression/rewards/GiftManager.h"
#include "progression/rewards/IslandComponent.h"
#include "progression/rewards/ShopComponent.h"

namespace Halvora {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

class Rewards : public ProgressionFixture {
 protected:
  // Cards are loaded too, because a fetched treasure box puts its cards into that collection.
  Rewards() {
    GameEntry::Card().Load();
    m_Shop.Load();
  }

  ShopComponent& m_Shop = GameEntry::Shop();
};

TEST_F(Rewards, TheBoxPriceGrowsFourteenfoldAndNeverFallsBelowTheFirst) {
  IslandComponent& island = GameEntry::Island();
  // Nothing has been loaded yet, so Save() must leave the stored text as it is.
  m_Store.SetString("IslandData", "kept");
  island.Save();
  EXPECT_EQ(m_Store.GetString("IslandData"), "kept");

  // The stored text is no valid record, so the box starts at the first price.
  island.Load();
  EXPECT_EQ(island.GetMoneyBoxById(1).Value(), 750e6);
  island.IncreaseBoxMoney(1);
  island.IncreaseBoxMoney(1);
  // Two steps of fourteen: 750e6 * 14 * 14 = 147e9. The other box keeps its own price.
  EXPECT_EQ(island.GetMoneyBoxById(1).Value(), 147e9);
  EXPECT_EQ(island.GetMoneyBoxById(2).Value(), 750e6);

  // Pausing saves. Box 2 was read but not raised, and is absent from the text.
  m_World.SetPaused(true);
  EXPECT_EQ(m_Store.GetString("IslandData"),
            R"({"_keys":[1],"_values":[{"moneyBox":{"currencyType":1,"value":147000000000.0}}]})");
  // Two keys with one value cannot be paired, so the record is refused as a whole and logged.
  m_Store.SetString("IslandData",
                    R"({"_keys":[1,2],"_values":[{"moneyBox":{"currencyType":1,"value":750000000}}]})");
  island.Load();
  EXPECT_EQ(island.GetMoneyBoxById(1).Value(), 750e6);
  EXPECT_TRUE(m_Log.Contains("cannot be used"));
  m_Store.SetString("IslandData",
                    R"({"_keys":[1],"_values":[{"moneyBox":{"currencyType":1,"value":750000000}}]})");
  island.Load();
  island.IncreaseBoxMoney(1);
  // The loaded price is the base of the next step: 750e6 * 14 = 10.5e9.
  EXPECT_EQ(island.GetMoneyBoxById(1).Value(), 10.5e9);
}

TEST_F(Rewards, FreeGoldBarsAndBoxesFollowTheClockAcrossRestarts) {
  EXPECT_EQ(m_Shop.FetchFreeCoin().Value(), 4);
  EXPECT_EQ(m_Shop.FetchFreeCoin().Value(), 0);
  const CardData cards[] = {CardData(*GameEntry::DataTable().GetDataRow<DRCard>(1), 1)};
  m_Shop.FetchTreasureBox(cards);
  // The second box comes too early and must give nothing; had it paid, the card would hold one
  // copy beyond the one that unlocked it.
  m_Shop.FetchTreasureBox(cards);
  EXPECT_EQ(GameEntry::Card().GetCard(1)->Level(), 1);
  EXPECT_EQ(GameEntry::Card().GetCard(1)->Num(), 0);

  // A restart rebuilds the timers from the record.
  m_Clock.Advance(TimeSpan::FromHours(3.9));
  m_Shop.Load();
  EXPECT_EQ(m_Shop.FetchFreeCoin().Value(), 0);
  EXPECT_EQ(m_Shop.FreeCoin()->LeftTime().Minutes(), 6);
  m_Clock.Advance(TimeSpan::FromMinutes(6));
  EXPECT_EQ(m_Shop.FetchFreeCoin().Value(), 4);
  EXPECT_EQ(GameEntry::playerData->FreeCoinFecthTime, m_Clock.Now());
  // The box has its own timer, which the gold bars fetched in between do not restart: 3.9 + 0.1 +
  // 7.9 = 11.9 h, just short of twelve. The next step makes it 12.1 h.
  m_Clock.Advance(TimeSpan::FromHours(7.9));
  EXPECT_FALSE(m_Shop.FreeTreasureBox()->Reach());
  m_Clock.Advance(TimeSpan::FromHours(0.2));
  EXPECT_TRUE(m_Shop.FreeTreasureBox()->Reach());

  m_Shop.SetTreasureBoxCount(3);
  EXPECT_EQ(m_Shop.TreasureBoxCount(), 3);
}

TEST_F(Rewards, TheDailyGiftComesBackAtMidnight) {
  m_Clock.Set(DateTime(2027, 3, 7, 23, 59));
  EXPECT_TRUE(m_Shop.dailyGift.HasGiftToday());
  m_Shop.dailyGift.SetTodayRewarded();
  EXPECT_FALSE(m_Shop.dailyGift.HasGiftToday());
  EXPECT_TRUE(m_Store.GetBool("2027-3-7"));
  // Two minutes are enough, as the gift goes by the calendar day and not by 24 hours. The key
  // changes with the date and has no leading zeros.
  m_Clock.Advance(TimeSpan::FromMinutes(2));
  EXPECT_TRUE(m_Shop.dailyGift.HasGiftToday());
  EXPECT_EQ(ShopComponent::DailyGift::DateKey(m_Clock.Now()), "2027-3-8");
}

TEST_F(Rewards, GiftsComeInTurnEachOnOfferForADay) {
  using Type = GiftManager::Type;
  const auto offer = [] { return std::pair(GiftManager::GetGiftType(), GiftManager::CheckGift()); };
  EXPECT_EQ(offer(), std::pair(Type::Rookie, true));
  // Setting the flag stands for taking the gift; the reset then gives the next one its day.
  m_Store.SetBool("RookieGiftFree", true);
  m_Shop.ResetTimeCounter();
  EXPECT_EQ(offer(), std::pair(Type::Time1, true));
  m_Store.SetBool("GiftFreeTime1", true);
  m_Clock.Advance(TimeSpan::FromHours(24));
  // The turn has passed to the next gift, but the day has run out, so it is not on offer until the
  // counter is reset.
  EXPECT_EQ(offer(), std::pair(Type::Time2, false));
  m_Shop.ResetTimeCounter();
  EXPECT_EQ(offer(), std::pair(Type::Time2, true));
  m_Store.SetBool("GiftFreeTime2", true);
  m_Store.SetBool("GiftFreeTime3", true);
  EXPECT_EQ(offer(), std::pair(Type::None, false));
}

}  // namespace
}  // namespace Halvora

namespace Halvora {
namespace {

using Engine::TimeSpan;
using RewardsAcrossRestarts = GameFixture;

TEST_F(RewardsAcrossRestarts, FetchTimesComeBackWithTheSavedRecord) {
  GameEntry::LoadPlayerData();
  GameEntry::Shop().Load();
  EXPECT_EQ(GameEntry::Shop().FetchFreeCoin().Value(), 4);
  GameEntry::SavePlayerData();

  m_Clock.Advance(TimeSpan::FromHours(1));
  // Dropping the record makes the load read what was saved, not what is still in memory.
  GameEntry::playerData.reset();
  GameEntry::LoadPlayerData();
  GameEntry::Shop().Load();
  EXPECT_EQ(GameEntry::Shop().FetchFreeCoin().Value(), 0);
  EXPECT_EQ(GameEntry::Shop().FreeCoin()->LeftTime(), TimeSpan::FromHours(3));
  // No box has been fetched, so it is ready at once.
  EXPECT_TRUE(GameEntry::Shop().FreeTreasureBox()->Reach());
  GameEntry::playerData.reset();
}

// The gift countdown runs from the player's first start until a gift is taken, and then from that moment, on
// whichever start reads it.
TEST_F(RewardsAcrossRestarts, TheGiftCountdownRunsFromTheLastGiftTaken) {
  // Saves, drops and reloads the record, then returns what is left of the countdown as the new
  // start sees it.
  const auto restart = [] {
    GameEntry::SavePlayerData();
    GameEntry::playerData.reset();
    GameEntry::LoadPlayerData();
    GameEntry::Shop().Load();
    return GameEntry::Shop().NewUserDiscountTimeCounter()->LeftTime();
  };
  GameEntry::LoadPlayerData();
  GameEntry::Shop().Load();
  m_Clock.Advance(TimeSpan::FromHours(30));
  // 24 - 30 = -6: the countdown runs on below zero, and a restart does not begin it anew.
  EXPECT_EQ(restart(), TimeSpan::FromHours(-6));
  GameEntry::Shop().ResetTimeCounter();
  m_Clock.Advance(TimeSpan::FromHours(5));
  // The reset began a new day, of which 24 - 5 = 19 hours are left.
  EXPECT_EQ(restart(), TimeSpan::FromHours(19));
  m_Clock.Advance(TimeSpan::FromHours(19));
  EXPECT_EQ(restart(), TimeSpan());
  GameEntry::playerData.reset();
}

}  // namespace
}  // namespace Halvora
