#pragma once

#include "platform/engine/scene/Signal.h"
#include "tutorial/GuideSteps.h"

namespace Halvora::Game {
struct ShopGameEventArgs;
}

// Steps that the guide's table does not list. Each is complete and can be added to it as it stands; the
// screens they point at are found by their asset path and the names of their children.
namespace Halvora::Guide {

/// The store's free gold bars, when they are due: open the store, take them, and take them doubled.
class Guide_CollectFreeCoin final : public GuideBase {
 protected:
  void OnStart() override;

 private:
  Engine::Routine Run();
};

/// The first dish research that the island can pay for, started in the info dialog, then sped up by a video.
class Guide_CommodityResearch final : public GuideListening {
 protected:
  void GameOnEventListener(Game::ShopGame& game, const Game::ShopGameEventArgs& e) override;
  Engine::Routine Run() override;

 private:
  bool m_Researched = false;
};

/// Double profit switched on from the HUD, unless it runs already.
class Guide_DoubleProfit final : public GuideBase {
 protected:
  void OnStart() override;

 private:
  Engine::Routine Run();
};

/// The second plot opened for money, once the island can pay for it.
class Guide_OpenShop final : public GuideListening {
 protected:
  void GameOnEventListener(Game::ShopGame& game, const Game::ShopGameEventArgs& e) override;
  Engine::Routine Run() override;

 private:
  int m_UnlockedSlot = -1;
};

/// The visitor turbo switched on from the HUD, unless it runs already.
class Guide_SolicitVisitorSpeedUp final : public GuideBase {
 protected:
  void OnStart() override;

 private:
  Engine::Routine Run();
};

/// The airship upgraded once in its popup, once the island can pay for it.
class Guide_UpgradeManager final : public GuideListening {
 protected:
  void GameOnEventListener(Game::ShopGame& game, const Game::ShopGameEventArgs& e) override;
  Engine::Routine Run() override;

 private:
  bool m_Upgraded = false;
};

}  // namespace Halvora::Guide
