/*
 * Pins down how money and coins are written, read, compared and calculated. The money tests cover
 * its text, its change listeners and its parsing; the coin tests cover debt and the limits of an
 * int.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "foundation/amounts/Coin.h"
#include "foundation/amounts/Money.h"

namespace Halvora {
namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

TEST(Money, TextHasAUnitForEachPowerOfAThousand) {
  // Below 1000 the text keeps one decimal, and the exact ties 12.25 and 12.75 go to the even
  // digit. From 1000 up the amount is first rounded to a whole number, then cut to two decimals:
  // 1009.5 becomes 1010 and so 1.01K, while 12'345 is cut to 12.34K.
  const std::pair<double, const char*> cases[] = {
      {0, "0"},
      {-0.04, "0"},
      {0.5, "0.5"},
      {12.25, "12.2"},
      {12.75, "12.8"},
      {800, "800"},
      {999.96, "1000"},
      {1000.4, "1K"},
      {1009.5, "1.01K"},
      {12'345, "12.34K"},
      {999'999, "999.99K"},
      {999'999.5, "1M"},
      {1'234'567, "1.23M"},
      {987'654'321, "987.65M"},
      {1.5e9, "1.5B"},
      {1e12, "1T"},
      {1e15, "1aa"},
      {2.5e16, "25aa"},
      // The nearest doubles to these powers of ten lie just below them, and their whole digits say so.
      {1e24, "999.99ac"},
      {1e21, "1ac"},
      {1e90, "999.99ay"},
      {1e93, "1ba"},
      {1e171, "999.99bz"},
      {1e174, "1cb"},
      {9.99e248, "999cz"},
      {-1'234'567, "-1234567"},
      {1e249, "999.99cz"},
      {2e249, "1.99e249"},
      {1.239e300, "1.23e300"},
      {-1e308, "-1e+308"},
      {Infinity, "MAX"},
      {-Infinity, "-MAX"},
      {NotANumber, "?"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(Money::FormatString(value), text) << value;
}

TEST(Money, ListenersHearOnlyRealChangesOfTheirOwnAmount) {
  Money money;
  std::vector<std::string> heard;
  const auto listening = money.onValueChanged.Connect([&](const auto& sender, const auto& change) {
    // Compares texts, not values, because NaN would not equal itself.
    EXPECT_EQ(Money(change.Value).ToString(), sender.ToString());
    heard.push_back(sender.ToString());
  });

  // Negative zero equals the starting zero, so nothing is heard. The copy takes no listener along,
  // so its change to 30 is silent, while assigning 30 + 10 to the original keeps its listener and
  // reports 40.
  money.SetValue(-0.0);
  money.Add(10);
  money.Add(0);
  Money copy = money;
  copy.Multiply(3);
  money = copy + money;
  money.Minus(copy);
  money.Division(4);
  money.SetValue(NotANumber);
  // NaN differs even from itself, so a plain comparison would report this repeat as a change.
  money.SetValue(NotANumber);

  EXPECT_EQ(heard, (std::vector<std::string>{"10", "40", "10", "2.5", "nan"}));
}

TEST(Money, IsReadOnlyFromAWholeNumberText) {
  EXPECT_EQ(Money(" 1.5E+3").Value(), 1500);
  for (const char* text : {"", "12K", "nan", "1e999"})
    EXPECT_THROW(Money{text}, std::invalid_argument) << text;
}

TEST(Currency, CompareToIsReversedAndRefusesTheOtherCurrency) {
  EXPECT_LT(Money(5).CompareTo(Money(3)), 0);
  EXPECT_GT(Coin(3).CompareTo(Coin(5)), 0);
  EXPECT_EQ(Coin(3).CompareTo(Coin(3)), 0);
  EXPECT_THROW(Money(5).CompareTo(Coin(5)), std::invalid_argument);
}

TEST(Coin, MayGoNegativeButNeverWrapsAround) {
  Coin coin(25);
  EXPECT_TRUE(coin.IsEnough(25));
  EXPECT_FALSE(coin.IsEnough(26));
  EXPECT_EQ(coin.Minus(30), -5);

  constexpr int Largest = std::numeric_limits<int>::max();
  EXPECT_EQ((Coin(Largest) + Coin(1)).Value(), Largest);
  EXPECT_EQ(Coin(1 << 20).Multiple(1 << 20), Largest);
  // The coin stands at -5 here, so the exact result would lie 4 below the smallest int.
  EXPECT_EQ((coin - Largest).Value(), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace Halvora
