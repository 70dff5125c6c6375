#pragma once

#include "foundation/time/LogicTimeDownCounter.h"
#include "platform/engine/host/TimeSpan.h"

namespace Halvora::Game {

class ShopGame;

/// Brings visitors to the island: one at each ring of a countdown whose interval shortens as the island
/// owns more shops, or every 0.6 s while the turbo runs. Its countdowns move only in play.
class VisitorSolicitController {
 public:
  VisitorSolicitController();

  void SetGame(ShopGame& game) { m_Game = &game; }
  void Update(ShopGame& game, float elapseSeconds);
  /// A random interval from the number of shops the island owns; with none it stays as it is.
  void ResetSolicitVisitorTime();
  /// Starts the turbo, or lengthens the running one by `duration` seconds.
  void AddSolicitVisitorSpeedUpTime(float duration);
  bool IsTurbo() const { return m_IsTurbo; }
  Engine::TimeSpan TurboTimeLeft() const { return m_TurboTimeCounter.LeftTime(); }
  float TurboTimeDuration() const { return m_TurboTimeCounter.TimeInterval(); }
  const Orvel::Time::LogicTimeDownCounter& TurboCounter() const { return m_TurboTimeCounter; }
  float SolicitInterval() const { return m_AutoSolicitVisitorTimeCounter.TimeInterval(); }

 private:
  void OnSolicitBell();
  void OnTurboBell();

  Orvel::Time::LogicTimeDownCounter m_AutoSolicitVisitorTimeCounter{1};
  Orvel::Time::LogicTimeDownCounter m_TurboTimeCounter{1};
  bool m_IsTurbo = false;
  ShopGame* m_Game = nullptr;
  Engine::Connection m_TurboBell, m_SolicitBell;
};

}  // namespace Halvora::Game
