#pragma once

#include "foundation/tables/DRCharactor.h"
#include "platform/engine/scene/Handle.h"
#include "simulation/entity/EntityData.h"

namespace Halvora {

namespace Game {
class Shop;
}

/// What a shop keeper's figure is shown with.
class StoreKeeperData : public Game::EntityData {
 public:
  explicit StoreKeeperData(const DRCharactor* charactor = nullptr, int shopEntityId = 0)
      : m_Charactor(charactor), m_ShopEntityId(shopEntityId) {}

  int Id() const { return m_Id; }
  /// 0 while locked.
  int Level() const { return m_Level; }

  const DRCharactor* Charactor() const { return m_Charactor; }
  void SetCharactor(const DRCharactor* charactor) { m_Charactor = charactor; }

  int ShopEntityId() const { return m_ShopEntityId; }
  void SetShopEntityId(int id) { m_ShopEntityId = id; }

  /// The shop that the keeper stands in.
  Engine::Handle<Game::Shop> shop;

 protected:
  int m_Id = 0;
  int m_Level = 0;

 private:
  const DRCharactor* m_Charactor;
  int m_ShopEntityId;
};

}  // namespace Halvora
