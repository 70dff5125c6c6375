/*
 * Times the arrival of visitors with two counters: one rings for each new visitor, the other for
 * the end of a rush. `Update` feeds both, and their bells call back into this class, which creates
 * the visitor and picks the next interval.
 */
#include "simulation/game/VisitorSolicitController.h"

#include <algorithm>

#include "foundation/Constants.h"
#include "foundation/records/IslandData.h"
#include "platform/engine/host/Random.h"
#include "simulation/game/ShopGame.h"

namespace Halvora::Game {

using namespace Constant::GameConfig;

VisitorSolicitController::VisitorSolicitController() {
  m_TurboBell = m_TurboTimeCounter.bellListener.Connect([this] { OnTurboBell(); });
  m_SolicitBell = m_AutoSolicitVisitorTimeCounter.bellListener.Connect([this] { OnSolicitBell(); });
}

void VisitorSolicitController::Update(ShopGame& game, float elapseSeconds) {
  m_Game = &game;
  if (m_AutoSolicitVisitorTimeCounter.Running()) m_AutoSolicitVisitorTimeCounter.UpdateTime(elapseSeconds);
  if (m_TurboTimeCounter.Running()) m_TurboTimeCounter.UpdateTime(elapseSeconds);
}

void VisitorSolicitController::ResetSolicitVisitorTime() {
  // The game is known only from the first `Update` on; an earlier call changes nothing.
  if (!m_Game) return;
  const int n = static_cast<int>(m_Game->islandData().shops.size());
  if (n == 0) return;
  // More shops shorten the longest wait. With limits 3 and 10 and a decrease of 2, four shops draw
  // from 3 to 4, and six always give 3.
  const float longest = std::max(VisitorComeIntervalMin,
                                 VisitorComeIntervalMax - OpenShopSolicitVisitorDecreaseInterval * (n - 1));
  const float interval = longest <= VisitorComeIntervalMin
                             ? VisitorComeIntervalMin
                             : Engine::Random::Range(VisitorComeIntervalMin, longest);
  m_AutoSolicitVisitorTimeCounter.SetInterval(interval);
}

void VisitorSolicitController::AddSolicitVisitorSpeedUpTime(float duration) {
  if (m_IsTurbo) {
    m_TurboTimeCounter.AddInterval(duration);
  } else {
    m_TurboTimeCounter.SetTimeInterval(duration);
    m_TurboTimeCounter.Restart();
  }
  m_AutoSolicitVisitorTimeCounter.SetInterval(SolicitVisitorIntervalMin);
  m_IsTurbo = true;
}

void VisitorSolicitController::OnSolicitBell() {
  if (m_Game) m_Game->CreateVisitor();
  // During a rush the short fixed interval stays.
  if (!m_IsTurbo) ResetSolicitVisitorTime();
  m_AutoSolicitVisitorTimeCounter.Restart();
}

void VisitorSolicitController::OnTurboBell() {
  m_IsTurbo = false;
  ResetSolicitVisitorTime();
}

}  // namespace Halvora::Game
