/*
 * Carries a dish from its order to its visitor. FoodData ties a commodity to an owner,
 * CommodityPackage pairs that record with the order, and Food is the entity that shows it in the
 * scene. The records are held by shared pointers, so a package and an entity can refer to the same
 * FoodData.
 */
#pragma once

#include <memory>

#include "platform/engine/scene/Handle.h"
#include "platform/framework/entity/EntityBehaviour.h"
#include "simulation/entity/EntityData.h"
#include "simulation/shop/Shop.h"

namespace Halvora::Game {

class Visitor;

/// A dish and who carries it.
struct FoodData : EntityData {
  // Owner stays empty until SetOwner is called.
  explicit FoodData(std::shared_ptr<CommodityData> commodity) : CommodityInfo(std::move(commodity)) {}
  void SetOwner(Visitor& visitor);

  std::shared_ptr<CommodityData> CommodityInfo;
  Engine::Handle<Visitor> Owner;
};

/// A finished order, waiting for its visitor.
struct CommodityPackage {
  CommodityPackage(std::shared_ptr<Shop::Order> order, std::shared_ptr<FoodData> food)
      : order(std::move(order)), foodData(std::move(food)) {}
  void SetCommodity(std::shared_ptr<FoodData> food) { foodData = std::move(food); }

  std::shared_ptr<Shop::Order> order;
  std::shared_ptr<FoodData> foodData;
};

/// The dish a served visitor carries away.
class Food final : public Framework::EntityBehaviour {
 protected:
  void OnShow(const Framework::UserData& userData) override;
  void OnAttachTo(Framework::EntityBehaviour& parent, Engine::SceneObject& mount,
                  const Framework::UserData& userData) override;
  // Gives up this entity's share of the record, so that a hidden dish does not keep it alive; the
  // next OnShow sets it anew.
  void OnHide(const Framework::UserData&) override { data = nullptr; }

 private:
  std::shared_ptr<FoodData> data;
};

}  // namespace Halvora::Game
