#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/framework/entity/EntityManager.h"
#include "simulation/entity/Entity.h"

namespace Halvora {

enum class ShopType { UNKNOW, ICECREAM, COFFEE, DOUGHNT, CAKE };

namespace EntityExtension {

/// Returns the new entity's id; the entity itself appears on a later frame.
template <class TLogic>
int ShowEntity(Framework::EntityManager& entities, std::string assetName, std::string groupName,
               Framework::UserData data = {}) {
  const int id = Game::Entity::nextEntityId();
  entities.ShowEntity<TLogic>(id, std::move(assetName), std::move(groupName), std::move(data));
  return id;
}

constexpr std::string_view GetShopAssetPath(ShopType type) {
  switch (type) {
    case ShopType::ICECREAM:
      return "Assets/GameMain/prefab/shop/icecream.prefab";
    case ShopType::COFFEE:
      return "Assets/GameMain/prefab/shop/coffee.prefab";
    case ShopType::DOUGHNT:
      return "Assets/GameMain/prefab/shop/TTQdian.prefab";
    default:
      return "Assets/GameMain/prefab/shop/cake.prefab";
  }
}

}  // namespace EntityExtension
}  // namespace Halvora
