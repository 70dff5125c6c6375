#pragma once

#include "foundation/time/LogicTimeDownCounter.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/Signal.h"
#include "platform/framework/state/StateMachine.h"

class UI_Main;

namespace Halvora::Game {

class ShopGame;

/// Builds the island and waits for every awaited entity and for the HUD.
class ShopGameStateInit final : public Framework::StateMachineState<ShopGame> {
 public:
  /// The camera has been found and the HUD handed over.
  bool Inited() const { return cameraSetup && uiMainSetupDone; }

 protected:
  void OnInit() override;
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(bool isShutdown) override;

 private:
  bool cameraSetup = false;
  bool uiMainSetupDone = false;
  Engine::Handle<UI_Main> uiMain;
  bool isNewGame = true;
  Engine::Connection m_FormOpened;
};

/// Runs the island: the spawner, the boosts and the once-a-second research poll.
class ShopGameStatePlay final : public Framework::StateMachineState<ShopGame> {
 public:
  static void AddVisitor(ShopGame& game);

 protected:
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  bool started = false;
  Orvel::Time::LogicTimeDownCounter m_sScheduleCheckTimer{1};
};

/// Tears the island down for a rebuild.
class ShopGameStateReload final : public Framework::StateMachineState<ShopGame> {
 protected:
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

}  // namespace Halvora::Game
