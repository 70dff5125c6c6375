/*
 * Places the gift box and looks again on a timer until it can be hidden.
 */
#include "simulation/entity/PurchaserPackage.h"

#include "foundation/startup/GameEntry.h"
#include "foundation/util/EntityExtension.h"
#include "platform/framework/entity/EntityManager.h"
#include "progression/rewards/GiftManager.h"

namespace Halvora::Game {

int PurchaserPackage::Create() {
  return EntityExtension::ShowEntity<PurchaserPackage>(GameEntry::Entity(), AssetPath, EntityGroup);
}

void PurchaserPackage::OnShow(const Framework::UserData&) {
  Object().SetLocalPosition({16.71f, 0, -35.65f});
}

void PurchaserPackage::OnStart() {
  CallEvery(1, 5, [this] { HideWithoutGift(); });
}

void PurchaserPackage::HideWithoutGift() {
  // The manager is tested first, so without one the box stays. `IsShown` keeps a later tick from
  // hiding the box twice.
  if (GiftManager::inst() && !GiftManager::CheckGift() && IsShown()) GameEntry::Entity().HideEntity(*this);
}

}  // namespace Halvora::Game
