/*
 * Ties a slot's place on the map to its Shop row. Both ways of setting the row end in
 * `UpdateConfig`, while the id, name and cost read through the row and need it set.
 */
#include "foundation/records/ShopDataBase.h"

#include "foundation/startup/GameEntry.h"
#include "platform/framework/data/DataTableStore.h"
#include "platform/framework/data/LocalizationStore.h"

namespace Halvora {

int ShopDataBase::ID() const {
  return m_Config->Id();
}

std::string ShopDataBase::Name() const {
  return GameEntry::Localization().GetString(m_Config->Name());
}

const Money& ShopDataBase::UnlockCost() const {
  return m_Config->BaseCost();
}

void ShopDataBase::UpdateFromMapConfig(const ShopConfig& cfg) {
  index = cfg.shopIndex;
  InitPosition = cfg.position;
  InitRotation = cfg.rotation;
  InitSize = cfg.size;
  UpdateConfig(GameEntry::DataTable().GetDataRow<DRShop>(cfg.shopId));
}

void ShopDataBase::UpdateConfig(const DRShop* config) {
  m_Config = config;
  // Called from the base constructor, this reaches the base's empty version and not a derived
  // override.
  OnConfigUpdated();
}

}  // namespace Halvora
