// The part of GameEntry that keeps the player's record in the preferences.

#include <algorithm>
#include <string>

#include "foundation/Constants.h"
#include "foundation/records/MissingRow.h"
#include "foundation/records/PlayerDataJson.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/time/StoredTime.h"
#include "platform/engine/host/Log.h"
#include "platform/engine/host/PreferencesStore.h"
#include "platform/framework/data/SettingStore.h"
#include "platform/framework/text/JsonCodec.h"
#include "platform/services/UsageStatistics.h"
#include "simulation/game/ShopGame.h"

namespace {

using Engine::PreferencesStore;
namespace Log = Engine::Log;

constexpr std::string_view RecordKey = Halvora::Constant::DataSaveKey::PlayerData;
/// Null if nothing usable is stored. What is stored but unusable is first copied out of the next save's way.
std::shared_ptr<Halvora::PlayerData> ReadStoredRecord(PreferencesStore& store) {
  if (!store.HasKey(RecordKey)) return nullptr;
  const std::string text = store.GetString(RecordKey, std::to_string(store.GetInt(RecordKey)));
  try {
    return Halvora::ReadPlayerData(text);
  } catch (const Framework::JsonError& error) {
    GameEntry::Setting().SetAside(std::string(RecordKey), error.what());
    return nullptr;
  }
}

constexpr std::string_view LatestTimeKey = Halvora::Constant::DataSaveKey::LatestTime;

/// The starting shop takes its dish from the tables alone; the stored shops are checked as they are read.
void RequireStartingDish(const Halvora::PlayerData& player) {
  for (const auto& [id, island] : player.islands) {
    const auto shop = island.GetShopData(0);
    if (shop && !shop->Config() && !shop->commodityData->Config())
      throw Halvora::MissingRow("Commodity", Halvora::IslandData::StartingDishId, "the starting shop");
  }
}

}  // namespace

void GameEntry::LoadPlayerData() {
  PreferencesStore& store = PreferencesStore::Current();
  auto stored = ReadStoredRecord(store);
  // The times that the record took from the clock count too, for a save without the key.
  Engine::DateTime latest =
      Halvora::StoredTime::Parse(store.GetString(LatestTimeKey)).value_or(Engine::DateTime());
  if (stored) latest = std::max(latest, stored->LatestTimeSeen());
  if (latest != Engine::DateTime()) Engine::DateTime::SetLatestSeen(latest);
  if (!stored) {
    Log::Warning("--------------LoadPlayerData Exception--------use default data");
    stored = Halvora::PlayerData::CreateSample();
    Services::UsageStatistics::Current().SetUserLevel(1);
  }
  RequireStartingDish(*stored);
  playerData = std::move(stored);
}

void GameEntry::SavePlayerData() {
  if (!playerData) return;
  if (const auto* game = Halvora::Game::ShopGame::CurrentGame) game->SaveBoosts();
  const std::string text = Halvora::WritePlayerData(*playerData);
  Log::Info("--------SavePlayerData----------\n{}\n{}", playerData->FirstIsland().money.ToString(), text);

  PreferencesStore& store = PreferencesStore::Current();
  store.SetString(RecordKey, text);
  store.SetString(LatestTimeKey, Halvora::StoredTime::Text(Engine::DateTime::Now()));
  store.Flush();
}
