#pragma once

#include <string>

#include "platform/engine/scene/Handle.h"
#include "platform/framework/entity/EntityBehaviour.h"
#include "simulation/entity/EntityData.h"

class IslandShopConfigHelper;

namespace Halvora::Game {

class Shop;

struct BuildingModelData : EntityData {
  std::string AssetPath;
  Engine::Handle<Shop> shop;
  bool showEff = false;
};

/// A shop's building in one style: it hangs under its shop, and a tap on it opens that shop.
class BuildingModel final : public Framework::EntityBehaviour {
 public:
  Engine::SceneObject* PopupMoney() const { return m_PopupMoney.Get(); }
  void SetPopupMoney(Engine::SceneObject* object) { m_PopupMoney = object; }
  Engine::Vec3 UpgradeFlagPos() const { return m_UpgradeFlagPos; }
  void SetUpgradeFlagPos(Engine::Vec3 pos) { m_UpgradeFlagPos = pos; }
  /// Where the shop's upgrade arrow stands.
  Engine::Vec3 UpgradeFlagPosWorld() const { return Object().ToWorld(m_UpgradeFlagPos); }
  /// Null when the model carries none.
  IslandShopConfigHelper* ShopConfigHelper() const;

 protected:
  void OnInit(const Framework::UserData& userData) override;
  void OnShow(const Framework::UserData& userData) override;
  void OnAttachTo(Framework::EntityBehaviour& parent, Engine::SceneObject& mount,
                  const Framework::UserData& userData) override;

 private:
  BuildingModelData m_Data;
  mutable Engine::Handle<IslandShopConfigHelper> m_ShopConfigHelper;
  mutable bool m_HelperLooked = false;
  Engine::Handle<Engine::SceneObject> m_PopupMoney;
  Engine::Vec3 m_UpgradeFlagPos{0, 6, 0};
};

}  // namespace Halvora::Game
