/*
 * Registers the authoring fields under string keys, which can differ from the member names, as
 * `cookingAnimation` does for `CookingAnimationEnable`.
 */
#include "simulation/shop/IslandShopConfigHelper.h"

#include "platform/engine/assets/Fields.h"

void IslandShopConfigHelper::Declare(Engine::Fields& fields) {
  fields.Field("positionIndex", PositionIndex);
  fields.Field("shopId", ShopId);
  fields.Field("cookingAnimation", CookingAnimationEnable);
  fields.Field("storeKeeperPosition", StoreKeeperPosition);
  fields.Field("moneyPopupPosition", MoneyPopupPosition);
}
