#pragma once

#include <memory>
#include <span>
#include <vector>

#include "foundation/amounts/Money.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/tween/Tween.h"
#include "platform/framework/state/StateMachine.h"
#include "simulation/entity/Entity.h"
#include "simulation/ship/MortgageManagerData.h"

namespace Engine {
class SceneText;
}
namespace Orvel::Components {
class RollingMoney;
}

namespace Halvora::Game {

class Shop;
class ShopGame;

/// The manager airship: it flies from shop to shop in slot order, takes each till up to its free capacity,
/// and when full or past the last open shop flies home and pays its load into the island. It is shown with
/// the island's `MortgageManagerData` as a shared pointer.
class MortgageManager final : public Entity {
 public:
  static constexpr Engine::Vec3 InitPosition{47.35f, 5.2f, -33.9f};
  /// The leg to each slot's stop, from the stop before it (from home for slot 0).
  static const std::vector<Engine::Vec3>& GoShopWayPoints(int slot);
  /// The way home from each slot's stop; empty for a slot outside 0 to 7.
  static std::span<const Engine::Vec3> RetreatWayPoints(int slot);
  /// The ship has no way-points of its own: its legs are the fixed ones above.
  std::vector<Engine::Vec3> GetWayPoints() const { return {}; }

  MortgageManagerData& Data() const { return *m_Data; }
  const Money& Load() const { return m_Data->onBoard; }
  bool turbo() const { return m_Data->Turbo(); }
  Money Capacity() const { return m_Data->Capacity(); }
  Money AvailableCapacity() const { return Capacity() - Load(); }
  bool IsFull() const { return !(AvailableCapacity() > 0); }
  float MoveDurationPerShop() const { return m_Data->MoveTime() * (turbo() ? 0.5f : 1.0f); }
  float CollectDuration() const { return m_Data->CollectTime() * (turbo() ? 0.5f : 1.0f); }
  float GoHomeSpeed() const { return turbo() ? 36.0f : 18.0f; }
  int Level() const { return m_Data->Level(); }
  ShopGame* game() const { return m_Data->game; }
  Money UpgradeCost() const { return GetUpgradeCost(Level() + 1); }
  int CurrentShopIndex() const { return currentShopIndex; }
  void SetCurrentShopIndex(int index) { currentShopIndex = index; }
  /// Which state runs, 0 to 4 in the order Idle, GoShop, CollectMoney, GoBack, UnloadMoney.
  int StateIndex() const;

  void SetTurbo();
  void UpdateTurboSkin();
  void UpdateMoneyText(const std::string& txt);
  Shop* FindNextShop(bool doAction);
  void CollectMoney();
  void Deposit();
  /// Eases in and out to the local position.
  Engine::Tween MoveTo(Engine::Vec3 pos, float duration);
  Engine::Tween MoveByPath(std::vector<Engine::Vec3> path, float duration);
  Engine::Tween MoveByPathInSpeed(Engine::Vec3 start, std::span<const Engine::Vec3> path, float speed);
  /// False for a level not above the present one, or when the island cannot pay.
  bool Upgrade(int lv);
  Money GetUpgradeCost(int toLv) const { return m_Data->GetUpgradeCost(toLv); }
  MortgageManagerData GetLevelAttribute(int lv) const { return m_Data->GetLevelData(lv); }
  /// Home again, with the skin of the turbo as it is now.
  void ResetShopIndex() {
    currentShopIndex = -1;
    UpdateTurboSkin();
  }
  int GetMoneyMaxUpgradeLevel(const Money& budget) const { return m_Data->GetMoneyMaxUpgradeLevel(budget); }
  /// Back to level 1, at prestige.
  void Reset();

 protected:
  void OnInit(const Framework::UserData& userData) override;
  void OnShow(const Framework::UserData& userData) override;
  void OnHide(const Framework::UserData& userData) override;

 private:
  friend class MortgageManagerStateGoShop;
  friend class MortgageManagerStateGoBack;

  Framework::StateMachine<MortgageManager> fsm;
  std::shared_ptr<MortgageManagerData> m_Data;
  Engine::Handle<Engine::SceneText> moneyText;
  Engine::Handle<Orvel::Components::RollingMoney> m_RollingMoney;
  Engine::Handle<Engine::SceneObject> NormalSkin, TurboSkin;
  int currentShopIndex = -1;
};

}  // namespace Halvora::Game
