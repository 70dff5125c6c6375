#include "ui/rewards/magic/KeeperLook.h"

#include <cmath>

#include "platform/framework/text/Format.h"
#include "progression/keepers/MagicStoreKeeperData.h"

namespace KeeperLook {
namespace {

std::string AfterDot(const std::string& key) {
  const auto dot = key.rfind('.');
  return dot == std::string::npos ? key : key.substr(dot + 1);
}

}  // namespace

std::string Avatar(const Halvora::MagicStoreKeeperData& keeper) {
  return "avatar_" + AfterDot(keeper.Config().Name());
}

std::string DishIcon(const Halvora::MagicStoreKeeperData& keeper) {
  return "icon_" + AfterDot(keeper.FavName());
}

std::string Decimal(float value) {
  // The general form turns to powers of ten at 10^7; whole digits read as the amount they are.
  return Framework::Format(std::abs(value) < 1e7f ? "{0}" : "{0:f0}", value);
}

std::string Bonus(float bonus) {
  return "X" + Decimal(bonus);
}

}  // namespace KeeperLook
