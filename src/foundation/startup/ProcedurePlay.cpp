/*
 * Loads the game scene and, once it is there, checks the tables against the island's map before it
 * creates and starts the game. The procedure owns the game, which shares the player's record with
 * GameEntry.
 */
#include "foundation/startup/ProcedurePlay.h"

#include <fmt/core.h>

#include "foundation/records/MissingRow.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/tables/DRCommodity.h"
#include "foundation/tables/DRShop.h"
#include "foundation/util/AssetUtility.h"
#include "platform/engine/scene/World.h"
#include "platform/framework/core/EventPool.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/data/DataTableStore.h"
#include "platform/framework/resource/SceneLoader.h"
#include "simulation/game/ShopGame.h"
#include "simulation/map/IslandMap.h"

namespace Halvora {

// Defined here, where ShopGame is a complete type, since the unique_ptr in the header has to be
// able to delete it.
ProcedurePlay::ProcedurePlay() = default;
ProcedurePlay::~ProcedurePlay() = default;

void ProcedurePlay::OnEnter() {
  Framework::FrameworkLog::Info("ProcedurePlay onEnter");
  // Subscribed before the load is requested, so that its success cannot be missed.
  m_SceneLoaded = GameEntry::Event().Subscribe<Framework::LoadSceneSuccessEventArgs>(
      [this](const auto&) { OnSceneLoaded(); });
  GameEntry::Scene().LoadScene(AssetUtility::GetSceneAsset("GameScene"));
}

void ProcedurePlay::OnLeave(bool) {
  Framework::FrameworkLog::Info("ProcedurePlay OnLeave");
  m_SceneLoaded = {};
}

namespace {

/// Every slot of the island's map, open or not, shows its shop's row and that shop's dish.
void RequireSlotRows() {
  const auto* map = Engine::World::Current().Root().GetBelow<Game::IslandMap>();
  // Without a map there are no slots to check, and the start goes on.
  if (!map) return;
  for (const ShopConfig& slot : map->ShopConfigs()) {
    const std::string neededBy = fmt::format("slot {} of the island", slot.shopIndex);
    const auto* shop = GameEntry::DataTable().GetDataRow<DRShop>(slot.shopId);
    if (!shop) throw MissingRow("Shop", slot.shopId, neededBy);
    // The dish is looked up through the shop's row, so that row has to be checked first.
    if (!GameEntry::DataTable().GetDataRow<DRCommodity>(shop->CommodityId()))
      throw MissingRow("Commodity", shop->CommodityId(), neededBy);
  }
}

}  // namespace

void ProcedurePlay::OnSceneLoaded() {
  InitGame();
}

void ProcedurePlay::InitGame() {
  try {
    // Checked before the game exists, so a missing row leaves no half-started game behind.
    RequireSlotRows();
  } catch (const MissingRow& missing) {
    StopStarting(missing);
    return;
  }
  game = std::make_unique<Game::ShopGame>(GameEntry::playerData);
  game->Start();
}

}  // namespace Halvora
