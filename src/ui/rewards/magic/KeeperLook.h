#pragma once

#include <string>

namespace Halvora {
class MagicStoreKeeperData;
}

/// How the keeper screens show a keeper: its portrait, its favourite dish and its bonus.
namespace KeeperLook {

/// "people.poppy" is drawn as "avatar_poppy".
std::string Avatar(const Halvora::MagicStoreKeeperData& keeper);
/// "dish.icecream" is drawn as "icon_icecream".
std::string DishIcon(const Halvora::MagicStoreKeeperData& keeper);
/// A real number in its shortest decimal form, in whole digits from ten million on: "0.15", "18512420".
std::string Decimal(float value);
/// A bonus as "X" and its decimal form.
std::string Bonus(float bonus);

}  // namespace KeeperLook
