/*
 * Gives entities fresh ids and asks the entity manager to show them. The `ShowEntity` template
 * draws the id, passes it on with the asset, group and data, and hands it back, so a caller can
 * refer to an entity before it appears. The named shows further down return an id in the same way,
 * and `GetShopAssetPath` gives the prefab for a shop type.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/framework/entity/EntityManager.h"
#include "simulation/entity/Entity.h"

namespace Halvora {

// UNKNOW is 0, so a value-initialised `ShopType` is UNKNOW.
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

// The views point at string literals, so they stay valid for the whole run. CAKE has no case of
// its own: it shares the default with UNKNOW and with values outside the enum.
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

namespace Halvora {
// Declared only, which is enough for the signatures below; code that passes one of the by-value
// structs needs its full definition.
class ShopData;
class ShopFieldData;
class StoreKeeperData;
namespace Game {
class MortgageManagerData;
struct BillMoneyTextData;
struct BuildingModelData;
struct EmotionData;
struct FoodData;
struct ShopBoxData;
struct ShopUpgradeFlagData;
struct VisitorData;
}  // namespace Game

// One show for each kind of the island's entities, with its template and group. Each returns the new id.
namespace EntityExtension {
int ShowEmotion(Framework::EntityManager& entities, Game::EmotionData data);
int ShowUpgradeFlag(Framework::EntityManager& entities, Game::ShopUpgradeFlagData data);
int ShowShopBox(Framework::EntityManager& entities, Game::ShopBoxData data);
int ShowVisitor(Framework::EntityManager& entities, Game::VisitorData data);
int ShowShopField(Framework::EntityManager& entities, std::shared_ptr<ShopFieldData> data);
int ShowShop(Framework::EntityManager& entities, std::shared_ptr<ShopData> data);
int ShowShopModel(Framework::EntityManager& entities, Game::BuildingModelData data);
int ShowFood(Framework::EntityManager& entities, std::shared_ptr<Game::FoodData> data);
int ShowBillMoneyText(Framework::EntityManager& entities, Game::BillMoneyTextData data);
int ShowStoreKeeper(Framework::EntityManager& entities, std::shared_ptr<StoreKeeperData> data);
int ShowMortgageManager(Framework::EntityManager& entities, std::shared_ptr<Game::MortgageManagerData> data);
int ShowGuideMan(Framework::EntityManager& entities, Framework::UserData data = {});
}  // namespace EntityExtension
}  // namespace Halvora
