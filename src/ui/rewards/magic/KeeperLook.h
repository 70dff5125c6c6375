#pragma once

#include <string>

namespace Halvora {
class MagicStoreKeeperData;
}

/// The sprites by which the keeper screens show a keeper: its portrait and its favourite dish.
namespace KeeperLook {

/// "people.poppy" is drawn as "avatar_poppy".
std::string Avatar(const Halvora::MagicStoreKeeperData& keeper);
/// "dish.icecream" is drawn as "icon_icecream".
std::string DishIcon(const Halvora::MagicStoreKeeperData& keeper);

}  // namespace KeeperLook
