/*
 * Declares the five states of the ship's round, each of which reaches the ship through `Owner()`
 * and chooses its own successor. State objects keep only what their own flight needs.
 */
#pragma once

#include "platform/engine/tween/Tween.h"
#include "platform/framework/state/StateMachine.h"
#include "simulation/ship/MortgageManager.h"

namespace Halvora::Game {

// Leaves as soon as the ship is full or a shop can be visited.
class MortgageManagerStateIdle final : public Framework::StateMachineState<MortgageManager> {
 protected:
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

class MortgageManagerStateGoShop final : public Framework::StateMachineState<MortgageManager> {
 protected:
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(bool isShutdown) override;

 private:
  Engine::Handle<Shop> TargetShop;
  // False until the first update has started the leg; reset on leaving, so that the next visit
  // picks a new target.
  bool Moving = false;
  Engine::Tween tweener;
};

// Waits out the collecting time, then goes home if full or on to the next shop.
class MortgageManagerStateCollectMoney final : public Framework::StateMachineState<MortgageManager> {
 protected:
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

class MortgageManagerStateGoBack final : public Framework::StateMachineState<MortgageManager> {
 protected:
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(bool isShutdown) override;

 private:
  Engine::Tween tweener;
};

// Pays in when its time is up, and puts the ship exactly at its home position on leaving.
class MortgageManagerStateUnloadMoney final : public Framework::StateMachineState<MortgageManager> {
 protected:
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(bool isShutdown) override;
};

}  // namespace Halvora::Game
