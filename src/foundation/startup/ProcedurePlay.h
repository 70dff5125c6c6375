#pragma once

#include <memory>

#include "platform/engine/scene/Signal.h"
#include "platform/framework/state/Procedure.h"

namespace Halvora::Game {
class ShopGame;
}

namespace Halvora {

/// The last procedure, which loads the game scene, starts the island game in it and lasts until the
/// application ends.
class ProcedurePlay final : public Framework::Procedure {
 public:
  ProcedurePlay();
  ~ProcedurePlay() override;

  Game::ShopGame* CurrentGame() const { return game.get(); }

 private:
  void OnEnter() override;
  void OnLeave(bool isShutdown) override;
  void OnSceneLoaded();
  void InitGame();

  std::unique_ptr<Game::ShopGame> game;
  Engine::Connection m_SceneLoaded;
};

}  // namespace Halvora
