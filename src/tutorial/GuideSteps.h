#pragma once

#include "platform/engine/scene/Signal.h"
#include "tutorial/GuideBase.h"

namespace Halvora::Game {
struct ShopGameEventArgs;
}

namespace Halvora::Guide {

/// Step 1: the old islander drops in, the camera tours the island, the photo shows it in its prime, and he
/// says what the player is here for.
class Guide_OldMan final : public GuideBase {
 protected:
  void OnStart() override;

 private:
  Engine::Routine Run();
};

/// A step that counts the island's events from its start-up, also while it still waits for idle.
class GuideListening : public GuideBase {
 protected:
  void OnStart() override;
  void OnDestroy() override;
  virtual void GameOnEventListener(Game::ShopGame& game, const Game::ShopGameEventArgs& e) = 0;
  virtual Engine::Routine Run() = 0;

 private:
  Engine::Connection m_Listening;
};

/// Step 2: five taps on the entrance call five visitors.
class Guide_SolicitVisitor final : public GuideListening {
 public:
  static constexpr int SolicitVisitorCount = 5;
  std::string GetSolicitGuideText() const;

 protected:
  void OnStart() override;
  void GameOnEventListener(Game::ShopGame& game, const Game::ShopGameEventArgs& e) override;
  Engine::Routine Run() override;

 private:
  int m_SolicitVisitorCount = 0;
};

/// Step 3: five taps on the first shop's queue hurry five orders.
class Guide_UrgentOrder final : public GuideListening {
 public:
  static constexpr int UrgentOrderCount = 5;
  std::string GetUrgentOrderText() const;

 protected:
  void GameOnEventListener(Game::ShopGame& game, const Game::ShopGameEventArgs& e) override;
  Engine::Routine Run() override;

 private:
  int m_UrgentOrderCount = 0;
};

/// Step 4: the first shop is opened and upgraded once; it starts only once the island can pay for that.
class Guide_UpgradeShop final : public GuideListening {
 protected:
  void GameOnEventListener(Game::ShopGame& game, const Game::ShopGameEventArgs& e) override;
  Engine::Routine Run() override;

 private:
  bool m_Upgraded = false;
};

}  // namespace Halvora::Guide
