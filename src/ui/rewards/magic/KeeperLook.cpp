#include "ui/rewards/magic/KeeperLook.h"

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

}  // namespace KeeperLook
