/*
 * Checks the card collection through its whole life: unlocking, paying for levels with copies, the
 * bonuses that follow from levels, drawing, and saving and loading as text in the settings. The
 * collection is loaded before each test body, and the bonus calculator belongs to that same
 * collection, so additions and upgrades made by a test show up in the bonuses it reads next.
 */
#include "foundation/records/RecordsFixture.h"

namespace Halvora {
namespace {

class Cards : public RecordsFixture {
 protected:
  Cards() { m_Cards.Load(); }

  // Adds one copy at a time and tries an upgrade after each. The first copy unlocks the card at
  // level 1; an attempt that cannot be paid changes nothing, so copies pile up until it can. The
  // card must exist and the level must be reachable, or the loop does not end.
  void RaiseTo(int cardId, int level) {
    while (m_Cards.GetCard(cardId)->Level() < level) {
      m_Cards.AddCard(cardId, 1);
      m_Cards.UpgradeCard(cardId);
    }
  }

  CardComponent& m_Cards = GameEntry::Card();
  const CardAdditionCalculator& m_Bonus = m_Cards.GetAdditionCalculator();
};

TEST_F(Cards, TheFirstCopyUnlocksAndFurtherOnesPayForLevels) {
  const CardData& card = *m_Cards.AddCard(1, 1);
  const auto state = [&] { return std::tuple(card.Level(), card.Num(), card.CanUpgrade()); };
  EXPECT_EQ(state(), std::tuple(1, 0, false));
  m_Cards.AddCard(1, 7);
  EXPECT_EQ(state(), std::tuple(1, 7, true));
  // Level 2 costs 2 copies and level 3 costs 5: 7 - 2 = 5, then 5 - 5 = 0. The third attempt finds
  // no copies and changes nothing.
  m_Cards.UpgradeCard(1);
  EXPECT_EQ(state(), std::tuple(2, 5, true));
  m_Cards.UpgradeCard(1);
  m_Cards.UpgradeCard(1);
  EXPECT_EQ(state(), std::tuple(3, 0, false));
  EXPECT_EQ(m_Cards.AddCard(999, 1), nullptr);
}

TEST_F(Cards, BonusesFollowTheLevels) {
  EXPECT_EQ(m_Bonus.GetMoveSpeedAddition(), 0);
  RaiseTo(1, 2);
  RaiseTo(CardIds::Ship, 3);
  RaiseTo(CardIds::Profit, 4);
  EXPECT_FLOAT_EQ(m_Bonus.GetAddition(*ShopData(3).commodityData), 1);
  EXPECT_FLOAT_EQ(m_Bonus.GetAddition(*ShopData(1).commodityData), 0);
  EXPECT_FLOAT_EQ(m_Bonus.GetCapacityAddition(), 0.6f);
  EXPECT_FLOAT_EQ(m_Bonus.GetMoveSpeedAddition(), 0.25f);
  EXPECT_FLOAT_EQ(m_Bonus.GetProfitAddition(1), 0.2f);

  // The levels must ascend, since RaiseTo() cannot lower a card. Without the card the value is 1,
  // unlike the additions above, where no bonus is 0.
  for (const auto& [level, share] : {std::pair{0, 1.0}, {1, 0.65}, {3, 0.3}, {5, 0.15}, {6, 0.1}}) {
    RaiseTo(CardIds::ShopDiscount, level);
    EXPECT_NEAR(m_Bonus.GetShopUpgradeDiscount(), share, 1e-6) << "level " << level;
  }
}

TEST_F(Cards, TheDescriptionQuotesTheEffect) {
  // The text holds a backslash and an n as two characters, which Desc() must turn into a line
  // break; {1} comes out empty.
  GameEntry::Localization().AddRawString("desc", "Profit\\n+{0}%{1}");
  RaiseTo(CardIds::Profit, 3);
  EXPECT_EQ(m_Cards.GetCard(CardIds::Profit)->Desc(), "Profit\n+15%");
}

TEST_F(Cards, ADrawLeavesTheCollectionAlone) {
  const auto drawn = m_Cards.GetRandomCard(3);
  ASSERT_EQ(drawn.size(), 3u);
  // Drawn cards stand at level 1 while the collection's card of the same id is still locked.
  for (const CardData& card : drawn) {
    EXPECT_EQ(card.Level(), 1);
    EXPECT_FALSE(m_Cards.GetCard(card.CardId())->Unlocked());
  }
}

TEST_F(Cards, UnlockedCardsAreSavedOnPauseAndComeBackNoLongerNew) {
  // One of the four copies unlocks the card, which leaves the 3 in the saved text.
  EXPECT_EQ(m_Cards.AddCard(CardIds::Profit, 4)->Unlocktime(), m_Clock.Now());
  m_World.SetPaused(true);
  EXPECT_EQ(m_Store.GetString("PlayerCardData"),
            R"({"cardIds":[201],"cardList":[{"num":3,"level":1,"CanUpgrade":true,"_cardId":201}]})");

  m_Cards.Load();
  const CardData& card = *m_Cards.GetCard(CardIds::Profit);
  EXPECT_EQ(std::tuple(card.Level(), card.Num(), card.CanUpgrade()), std::tuple(1, 3, true));
  // The saved text has no unlock time, so a loaded card gets the default one.
  EXPECT_EQ(card.Unlocktime(), Engine::DateTime());
}

TEST_F(Cards, AnUnknownStoredCardIsDroppedAndADamagedTextStartsAfresh) {
  m_Store.SetString("PlayerCardData", R"({"cardIds":[999,1],"cardList":[
    {"num":0,"level":1,"CanUpgrade":false,"_cardId":999},{"num":0,"level":2,"CanUpgrade":false,"_cardId":1}]})");
  m_Cards.Load();
  EXPECT_EQ(m_Cards.GetCard(1)->Level(), 2);

  // Cut short, not an object, lists of unequal length, a negative level: each text must reset the
  // collection and log a single fault. In the first round card 1 still has level 2 from the load
  // above.
  for (const char* text :
       {"{", "[]", R"({"cardIds":[1],"cardList":[]})",
        R"({"cardIds":[1],"cardList":[{"num":0,"level":-1,"CanUpgrade":true,"_cardId":1}]})"}) {
    const Engine::Log::Capture log;
    m_Store.SetString("PlayerCardData", text);
    m_Cards.Load();
    EXPECT_EQ(m_Cards.GetCard(1)->Level(), 0) << text;
    EXPECT_EQ(log.Faults().size(), 1u) << text;
  }
}

}  // namespace
}  // namespace Halvora
