/*
 * Runs the ship's round as a state machine: wait, fly to a shop, collect, then fly on or go home
 * and unload. The states share no data directly; they pass the round along through the ship's load
 * and current shop index. The flying states own their tween and kill it on leaving.
 */
#include "simulation/ship/MortgageManagerStates.h"

#include "platform/engine/host/Log.h"
#include "platform/framework/core/FrameworkLog.h"
#include "simulation/shop/Shop.h"

namespace Halvora::Game {

void MortgageManagerStateIdle::OnUpdate(float, float) {
  MortgageManager& ship = Owner();
  if (ship.IsFull()) {
    ChangeState<MortgageManagerStateGoBack>();
  } else if (ship.FindNextShop(false)) {
    ChangeState<MortgageManagerStateGoShop>();
  }
}

void MortgageManagerStateGoShop::OnUpdate(float, float) {
  MortgageManager& ship = Owner();
  if (!Moving) {
    // Idle only asks with `false` whether there is a shop; the call with `true` is made here, once
    // per leg.
    TargetShop = ship.FindNextShop(true);
    if (!TargetShop) {
      ChangeState<MortgageManagerStateGoBack>();
      return;
    }
    // Each leg gets the same duration whatever its length, unlike the way home, which is flown at
    // a set speed.
    tweener = ship.MoveByPath(MortgageManager::GoShopWayPoints(TargetShop->shopIndex()),
                              ship.MoveDurationPerShop());
    Moving = true;
  } else if (tweener.IsDone()) {
    ChangeState<MortgageManagerStateCollectMoney>();
  }
}

void MortgageManagerStateGoShop::OnLeave(bool) {
  Moving = false;
  tweener.Kill();
  tweener = {};
}

void MortgageManagerStateCollectMoney::OnEnter() {
  // Collecting happens once on entry, and the wait comes after it, so `IsFull` below already sees
  // the new load.
  Owner().CollectMoney();
}

void MortgageManagerStateCollectMoney::OnUpdate(float, float) {
  MortgageManager& ship = Owner();
  if (CurrentStateTime() < ship.CollectDuration()) return;
  if (ship.IsFull()) {
    ChangeState<MortgageManagerStateGoBack>();
  } else {
    ChangeState<MortgageManagerStateGoShop>();
  }
}

void MortgageManagerStateGoBack::OnEnter() {
  MortgageManager& ship = Owner();
  const auto path = MortgageManager::RetreatWayPoints(ship.CurrentShopIndex());
  if (path.empty()) {
    Engine::Log::Error("ship.CurrentShopIndex:{}", ship.CurrentShopIndex());
    ChangeState<MortgageManagerStateIdle>();
    // Without this return a tween would be started after the state had already been left.
    return;
  }
  tweener = ship.MoveByPathInSpeed(ship.Object().LocalPosition(), path, ship.GoHomeSpeed());
}

void MortgageManagerStateGoBack::OnUpdate(float, float) {
  if (tweener.IsDone()) ChangeState<MortgageManagerStateUnloadMoney>();
}

void MortgageManagerStateGoBack::OnLeave(bool) {
  tweener.Kill();
  tweener = {};
}

void MortgageManagerStateUnloadMoney::OnEnter() {
  MortgageManager& ship = Owner();
  // The index is cleared only now, because the way home was looked up by it.
  ship.SetCurrentShopIndex(-1);
  ship.UpdateTurboSkin();
}

void MortgageManagerStateUnloadMoney::OnUpdate(float, float) {
  MortgageManager& ship = Owner();
  // This reads the time before turbo, so turbo does not shorten unloading.
  if (CurrentStateTime() < ship.Data().CollectTime()) return;
  // The load is paid in before Idle runs, since Idle sends a full ship back again.
  ship.Deposit();
  ChangeState<MortgageManagerStateIdle>();
}

void MortgageManagerStateUnloadMoney::OnLeave(bool) {
  Owner().Object().SetLocalPosition(MortgageManager::InitPosition);
}

}  // namespace Halvora::Game
