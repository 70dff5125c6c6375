/*
 * Checks which offers a market shows, how long their windows stay open, and when a purchase limit
 * closes them. Windows and purchase counts live in the settings under keys of their own, while the
 * time left is worked out from the clock on each read; the tests therefore move the clock or
 * overwrite a setting and then ask again.
 */
#include <cstdint>
#include <limits>

#include "progression/ProgressionFixture.h"
#include "progression/offers/PurchaserComponent.h"

namespace Halvora {
namespace {

using Engine::TimeSpan;

class Offers : public ProgressionFixture {
 protected:
  // The type must have a row in this market: GetPurchaserByType() returns null for others, such as
  // type 5 below.
  const DRPurchaser& Offer(int type) { return *m_Offers.GetPurchaserByType(type); }

  PurchaserComponent& m_Offers = GameEntry::Purchaser();
};

TEST_F(Offers, OnlyThisMarketsRowsAreOffered) {
  EXPECT_EQ(Offer(1).Id(), 2);
  EXPECT_EQ(m_Offers.GetPurchaserByType(5), nullptr);
}

TEST_F(Offers, AWindowReopensTwelveHoursAfterItRanOutAndKeepsItsEnd) {
  const DRPurchaser& day = Offer(7);
  EXPECT_EQ(PurchaserComponent::GetExpireLeftTime(day), 86400);
  // 17.9 s are left, and the part of a second is cut off rather than rounded.
  m_Clock.Advance(TimeSpan::FromSeconds(86400 - 17.9));
  EXPECT_EQ(PurchaserComponent::GetExpireLeftTime(day), 17);
  // The first 17.9 s reach the end of the window; the other 43199 s are one short of twelve hours,
  // so it is still closed.
  m_Clock.Advance(TimeSpan::FromSeconds(17.9 + 43199));
  EXPECT_EQ(PurchaserComponent::GetExpireLeftTime(day), 0);
  EXPECT_FALSE(PurchaserComponent::IsAvailable(day));
  EXPECT_FALSE(m_Store.HasSetting("Purchase_Expire:3"));
  // With the twelve hours complete, the next read opens a new window of a full day and stores its
  // end in ticks.
  m_Clock.Advance(TimeSpan::FromSeconds(1));
  EXPECT_EQ(PurchaserComponent::GetExpireLeftTime(day), 86400);
  EXPECT_EQ(m_Store.GetString("Purchase_Expire:3"),
            std::to_string((m_Clock.Now() + TimeSpan::FromDays(1)).Ticks()));

  // Across a restart the stored end holds, and the clock may cross midnight.
  m_Clock.Advance(TimeSpan::FromHours(20));
  // A fresh record stands for the restart. 20 of the 24 hours are gone, and the end kept in the
  // settings leaves 4.
  GameEntry::playerData = PlayerData::CreateSample();
  EXPECT_EQ(PurchaserComponent::GetExpireLeftTime(day), 4 * 3600);

  PurchaserComponent::AddBuyCount(day);
  EXPECT_EQ(PurchaserComponent::GetBuyCount(day), 1);
  // One purchase uses up the limit, although the window has hours to run.
  EXPECT_FALSE(PurchaserComponent::IsAvailable(day));
}

TEST_F(Offers, WithoutALimitTheWindowDoesNotMatter) {
  const DRPurchaser& hour = Offer(8);
  m_Clock.Advance(TimeSpan::FromHours(2));
  EXPECT_EQ(PurchaserComponent::GetExpireLeftTime(hour), 0);
  EXPECT_TRUE(PurchaserComponent::IsAvailable(hour));
  // -1 marks an offer without a window, as distinct from 0 for one that has run out.
  EXPECT_EQ(PurchaserComponent::GetExpireLeftTime(Offer(1)), -1);
}

// An end past what 32 bits of seconds hold still counts down, and the offer stays open.
TEST_F(Offers, AFarEndKeepsItsWholeSeconds) {
  // 36500 days are 3,153,600,000 s, more than the 2,147,483,647 that a signed 32-bit number holds.
  const TimeSpan farAway = TimeSpan::FromDays(100 * 365);
  m_Store.SetString("Purchase_Expire:3", std::to_string((m_Clock.Now() + farAway).Ticks()));
  EXPECT_EQ(PurchaserComponent::GetExpireLeftTime(Offer(7)), farAway.Ticks() / TimeSpan::TicksPerSecond);
  EXPECT_GT(PurchaserComponent::GetExpireLeftTime(Offer(7)), std::numeric_limits<std::int32_t>::max());
  EXPECT_TRUE(PurchaserComponent::IsAvailable(Offer(7)));
}

TEST_F(Offers, AStoredEndThatIsNoNumberCountsAsMissing) {
  m_Store.SetString("Purchase_Expire:3", "soon");
  EXPECT_EQ(PurchaserComponent::GetExpireLeftTime(Offer(7)), 86400);
  // A value stored as a number instead of text is treated like the unreadable text above: a full
  // window opens.
  m_Store.SetInt("Purchase_Expire:3", 12);
  EXPECT_EQ(PurchaserComponent::GetExpireLeftTime(Offer(7)), 86400);
  m_Store.SetString("Purchase:Count:3", "many");
  EXPECT_EQ(PurchaserComponent::GetBuyCount(Offer(7)), 0);
  EXPECT_TRUE(m_Log.Contains("which is no time"));
  EXPECT_TRUE(m_Log.Contains("'Purchase:Count:3' holds no number"));
  EXPECT_TRUE(m_Log.Contains("'Purchase_Expire:3' holds no text"));
}

}  // namespace
}  // namespace Halvora
