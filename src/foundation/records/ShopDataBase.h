#pragma once

#include <string>

#include "foundation/amounts/Money.h"
#include "foundation/records/ShopConfig.h"
#include "foundation/tables/DRShop.h"
#include "simulation/entity/EntityData.h"

namespace Halvora {

/// What an open shop and a locked plot have in common: a slot, a place and a row of the Shop table.
class ShopDataBase : public Game::EntityData {
 public:
  static constexpr int NoSlot = -1;

  /// Null until a slot or a row has been applied; names and prices need it.
  const DRShop* Config() const { return m_Config; }
  int ID() const;
  /// In the player's language.
  std::string Name() const;
  const Money& UnlockCost() const;

  int Index() const { return index; }
  int PositionIndex() const { return index; }

  /// Takes the slot's number, place and row.
  void UpdateFromMapConfig(const ShopConfig& cfg);
  void UpdateConfig(const DRShop* config);

  int index = NoSlot;
  Engine::Vec3 InitPosition{0};
  Engine::Quat InitRotation{1, 0, 0, 0};
  Engine::Vec3 InitSize{0};

  /// Called by the save's writer just before, and by its reader just after, the record's fields.
  virtual void OnBeforeSerialize() const {}
  virtual void OnAfterDeserialize() {}

 protected:
  ShopDataBase() = default;
  explicit ShopDataBase(const ShopConfig& cfg) { UpdateFromMapConfig(cfg); }

  virtual void OnConfigUpdated() {}

 private:
  const DRShop* m_Config = nullptr;
};

}  // namespace Halvora
