/*
 * Looks up offers and decides whether they can be taken, from a purchase count and a window end
 * held in the settings under keys built from the row's id. Nothing runs on a timer: a window that
 * closed long enough ago is opened again when someone asks for its end, so that query may write to
 * the settings.
 */
#include "progression/offers/PurchaserComponent.h"

#include <limits>

#include "foundation/Constants.h"
#include "foundation/records/PlayerData.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/tables/DRPurchaser.h"
#include "foundation/time/StoredTime.h"
#include "platform/engine/host/Log.h"
#include "platform/framework/data/DataTableStore.h"
#include "platform/framework/data/SettingStore.h"
#include "platform/framework/text/Format.h"

namespace Halvora {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

std::string ExpireKey(const DRPurchaser& row) {
  return Framework::Format("Purchase_Expire:{0}", row.Id());
}

std::optional<DateTime> StoredEnd(const std::string& key) {
  const std::string text = GameEntry::Setting().GetString(key);
  // A window that was never reopened has no stored end, so this case passes without a warning.
  if (text.empty()) return std::nullopt;
  const auto end = StoredTime::Parse(text);
  if (!end)
    Engine::Log::Warning("[PurchaserComponent]{} holds '{}', which is no time, and counts as missing", key,
                         text);
  return end;
}

}  // namespace

const DRPurchaser* PurchaserComponent::GetPurchaserByType(int type) const {
  for (const DRPurchaser& row : GameEntry::DataTable().GetDataTable<DRPurchaser>()->Rows()) {
    if (row.type() == type && row.market() == static_cast<int>(Constant::Market::MarketType)) return &row;
  }
  return nullptr;
}

std::string PurchaserComponent::GetPurchaseLimitSaveKey(const DRPurchaser& row) {
  return Framework::Format("Purchase:Count:{0}", row.Id());
}

int PurchaserComponent::GetBuyCount(const DRPurchaser& row) {
  return GameEntry::Setting().GetInt(GetPurchaseLimitSaveKey(row), 0, 0, std::numeric_limits<int>::max());
}

void PurchaserComponent::AddBuyCount(const DRPurchaser& row) {
  GameEntry::Setting().SetInt(GetPurchaseLimitSaveKey(row), GetBuyCount(row) + 1);
}

DateTime PurchaserComponent::GetPurchaseExpireTime(const DRPurchaser& row) {
  const std::string key = ExpireKey(row);
  const TimeSpan length = TimeSpan::FromSeconds(row.Expire());
  // Until the first reopening, the end is worked out from the player's creation time and is not
  // stored.
  DateTime end = StoredEnd(key).value_or(GameEntry::playerData->CreateAt() + length);
  const DateTime now = DateTime::Now();
  // With a one-hour window that ended at 10:00, a query at 21:59 still returns 10:00, and one at
  // 22:00 stores and returns 23:00. The purchase count is not reset.
  if (now - end >= ReopenAfter) {
    end = now + length;
    GameEntry::Setting().SetString(key, StoredTime::Text(end));
  }
  return end;
}

std::int64_t PurchaserComponent::GetExpireLeftTime(const DRPurchaser& row) {
  if (row.Expire() <= 0) return -1;
  // The division drops fractions, so the last partial second already counts as closed.
  const std::int64_t left = (GetPurchaseExpireTime(row) - DateTime::Now()).Ticks() / TimeSpan::TicksPerSecond;
  return std::max<std::int64_t>(left, 0);
}

bool PurchaserComponent::IsAvailable(const DRPurchaser& row) {
  if (row.Limit() <= 0) return true;
  // Compares with 0 because -1, for an offer without a window, must pass.
  return GetBuyCount(row) < row.Limit() && GetExpireLeftTime(row) != 0;
}

}  // namespace Halvora
