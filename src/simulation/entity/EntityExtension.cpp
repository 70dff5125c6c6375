// The shows of the island's entities, with their templates and groups.
#include "foundation/util/EntityExtension.h"

#include "foundation/records/ShopData.h"
#include "foundation/tables/DRCharactor.h"
#include "foundation/tables/DRCommodity.h"
#include "simulation/entity/BillMoneyText.h"
#include "simulation/entity/BuildingModel.h"
#include "simulation/entity/CommodityPackage.h"
#include "simulation/entity/Emotion.h"
#include "simulation/ship/MortgageManager.h"
#include "simulation/shop/Shop.h"
#include "simulation/shop/ShopBox.h"
#include "simulation/shop/ShopField.h"
#include "simulation/shop/ShopUpgradeFlag.h"
#include "simulation/shop/StoreKeeper.h"
#include "simulation/visitor/Visitor.h"
#include "tutorial/widgets/GuideManLogic.h"

namespace Halvora::EntityExtension {

using namespace Game;

// The asset path and the group are fixed here, so a caller brings only the data.
int ShowEmotion(Framework::EntityManager& entities, EmotionData data) {
  return ShowEntity<Emotion>(entities, "Assets/GameMain/prefab/scene/emotion.prefab", "EmotionGroup", data);
}

int ShowUpgradeFlag(Framework::EntityManager& entities, ShopUpgradeFlagData data) {
  return ShowEntity<ShopUpgradeFlag>(entities, "Assets/GameMain/prefab/scene/arrow.prefab", "ShopGroup",
                                     data);
}

// The box goes into the same group as shops and fields, so the group name alone does not tell a
// box from a building.
int ShowShopBox(Framework::EntityManager& entities, ShopBoxData data) {
  return ShowEntity<ShopBox>(entities, "Assets/GameMain/prefab/scene/present_box.prefab", "ShopGroup", data);
}

int ShowVisitor(Framework::EntityManager& entities, VisitorData data) {
  // The prefab comes from the visitor's character row, so `data.Data` has to point at one before
  // the call; `ShopGame::CreateVisitor` sets it to a random row. `ShopGame::OnHideEntityComplete`
  // compares against the same "VisitorGroup" to drop a hidden visitor from its books, so the two
  // strings must change together.
  return ShowEntity<Visitor>(entities, data.Data->AssetPath(), "VisitorGroup", data);
}

// `ShopGame::Init` sets `game` on the data before it calls this, and files the shown field later
// by the data's position index.
int ShowShopField(Framework::EntityManager& entities, std::shared_ptr<ShopFieldData> data) {
  return ShowEntity<ShopField>(entities, "Assets/GameMain/prefab/scene/shopfield.prefab", "ShopGroup", data);
}

// The shop shares the record it is given: `ShopGame::Init` hands over the one found in the
// island's data.
int ShowShop(Framework::EntityManager& entities, std::shared_ptr<ShopData> data) {
  return ShowEntity<Shop>(entities, "Assets/GameMain/prefab/Shop.prefab", "ShopGroup", data);
}

int ShowShopModel(Framework::EntityManager& entities, BuildingModelData data) {
  // The path is copied out first because the next call also moves `data`, and C++ does not fix the
  // order in which arguments are evaluated.
  std::string asset = data.AssetPath;
  return ShowEntity<BuildingModel>(entities, std::move(asset), "ShopGroup", std::move(data));
}

int ShowFood(Framework::EntityManager& entities, std::shared_ptr<FoodData> data) {
  // The dish has no prefab path of its own here: it is read through `CommodityInfo` and its
  // config, so both have to be set.
  const std::string asset = data->CommodityInfo->Config()->AssetPath();
  return ShowEntity<Food>(entities, asset, "FoodGroup", data);
}

int ShowBillMoneyText(Framework::EntityManager& entities, BillMoneyTextData data) {
  return ShowEntity<BillMoneyText>(entities, "Assets/GameMain/prefab/scene/bill_money.prefab", "MoneyText",
                                   data);
}

int ShowStoreKeeper(Framework::EntityManager& entities, std::shared_ptr<StoreKeeperData> data) {
  // Each keeper looks like its character row, which the data must already be able to give.
  const std::string asset = data->Charactor()->AssetPath();
  return ShowEntity<StoreKeeper>(entities, asset, "ShopGroup", data);
}

int ShowMortgageManager(Framework::EntityManager& entities, std::shared_ptr<MortgageManagerData> data) {
  return ShowEntity<MortgageManager>(entities, "Assets/GameMain/prefab/scene/feiji.prefab", "ShopGroup",
                                     data);
}

int ShowGuideMan(Framework::EntityManager& entities, Framework::UserData data) {
  return ShowEntity<GuideManLogic>(entities, "Assets/GameMain/prefab/scene/oldman.prefab", "DefaultGroup",
                                   std::move(data));
}

}  // namespace Halvora::EntityExtension
