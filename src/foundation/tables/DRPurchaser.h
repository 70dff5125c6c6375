#pragma once

#include <string>

#include "foundation/amounts/Money.h"
#include "foundation/tables/TableRow.h"

/// A gift, or an offer in the store.
class DRPurchaser final : public Halvora::TableRow {
 public:
  int market() const { return m_Market; }
  /// Shown as it stands.
  const std::string& name() const { return m_Name; }
  bool IsPackage() const { return m_IsPackage; }
  const std::string& spriteId() const { return m_SpriteId; }
  int type() const { return m_Type; }
  /// The gold bars of an offer in the store.
  int coin() const { return m_Coin; }
  /// In seconds of income.
  int money() const { return m_Money; }
  /// Treasure boxes.
  int baoxiang() const { return m_Baoxiang; }
  /// The videos that earn a gift.
  int adtimes() const { return m_Adtimes; }
  /// The gold bars of a gift.
  int adcoin() const { return m_Adcoin; }
  /// The text of a gift's badge.
  const std::string& preferential() const { return m_Preferential; }
  /// How often it can be taken; 0 for no limit.
  int Limit() const { return m_Limit; }
  /// The seconds for which it stays on offer; 0 for always.
  int Expire() const { return m_Expire; }

  /// What `money` came to at the income rate last given to `SetMoney`.
  const Halvora::Money& moneyTotal() const { return m_MoneyTotal; }
  void SetMoney(const Halvora::Money& profitSpeed) const { m_MoneyTotal = profitSpeed * m_Money; }

 private:
  void Read(const Halvora::Cells& cells) override;

  mutable Halvora::Money m_MoneyTotal;
  int m_Market = 0;
  std::string m_Name;
  bool m_IsPackage = false;
  std::string m_SpriteId;
  int m_Type = 0;
  int m_Coin = 0;
  int m_Money = 0;
  int m_Baoxiang = 0;
  int m_Adtimes = 0;
  int m_Adcoin = 0;
  std::string m_Preferential;
  int m_Limit = 0;
  int m_Expire = 0;
};
