/*
 * Derives the gift from one "taken" flag per gift, checked in a fixed order, and asks the shop's
 * countdown whether a time gift can still be had.
 */
#include "progression/rewards/GiftManager.h"

#include <array>
#include <string>

#include "foundation/startup/GameEntry.h"
#include "platform/framework/data/SettingStore.h"
#include "progression/rewards/ShopComponent.h"

namespace Halvora {
namespace {

const std::string RookieKey = "RookieGiftFree";
const std::array<std::string, 3> TimeKeys = {"GiftFreeTime1", "GiftFreeTime2", "GiftFreeTime3"};

bool Taken(const std::string& key) {
  return GameEntry::Setting().GetBool(key);
}

}  // namespace

GiftManager::Type GiftManager::GetGiftType() {
  if (!Taken(RookieKey)) return Type::Rookie;
  for (std::size_t i = 0; i < TimeKeys.size(); ++i) {
    // Relies on `Time1` to `Time3` being consecutive and in the order of `TimeKeys`.
    if (!Taken(TimeKeys[i])) return static_cast<Type>(static_cast<int>(Type::Time1) + i);
  }
  return Type::None;
}

bool GiftManager::CheckGift() {
  if (!Taken(RookieKey)) return true;
  if (std::ranges::all_of(TimeKeys, Taken)) return false;
  // The countdown is null until the shop has loaded, and no time gift is offered then.
  const IntervalCounter* countdown = GameEntry::Shop().NewUserDiscountTimeCounter();
  return countdown && countdown->NextTime().Ticks() > 0;
}

}  // namespace Halvora
