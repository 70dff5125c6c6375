/*
 * Finds services for the rest of the game, starts the procedures and decides when the records go
 * to disk. OnStart looks up the components, subscribes to scene loads and only then starts the
 * procedures. From there a frame, a pause or a quit can lead to SaveRecords, which gathers the
 * records from the running game, the components and playerData. RecordsChanged only sets a static
 * flag; a later OnFrame weighs it against the time since the last write.
 */
#include "foundation/startup/GameEntry.h"

#include "foundation/startup/NotificationComponent.h"
#include "foundation/startup/ProcedureLaunch.h"
#include "foundation/startup/ProcedurePlay.h"
#include "foundation/startup/ProcedurePreload.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/host/PreferencesStore.h"
#include "platform/engine/scene/World.h"
#include "platform/framework/core/EventPool.h"
#include "platform/framework/core/IdleComponents.h"
#include "platform/framework/data/DataTableStore.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/data/SettingStore.h"
#include "platform/framework/entity/EntityManager.h"
#include "platform/framework/form/FormManager.h"
#include "platform/framework/resource/ResourceLoader.h"
#include "platform/framework/resource/SceneLoader.h"
#include "platform/framework/sound/SoundPlayer.h"
#include "platform/services/Mediation.h"
#include "progression/achievements/AchievementComponent.h"
#include "progression/analytics/AnalysisManager.h"
#include "progression/cards/CardComponent.h"
#include "progression/keepers/MagicStoreKeeperCompoment.h"
#include "progression/offers/PurchaserComponent.h"
#include "progression/rewards/IslandComponent.h"
#include "progression/rewards/ShopComponent.h"
#include "progression/video/AdvertisementComponent.h"
#include "simulation/game/ShopGame.h"
#include "ui/main/UI_Main.h"

using namespace Framework;
using namespace Halvora;

// Nothing is cached here or in the accessors below: each call asks FrameworkComponent again, so
// the reference should not be kept beyond the world it came from.
BaseComponent& GameEntry::Base() {
  return FrameworkComponent::Get<BaseComponent>();
}
ConfigComponent& GameEntry::Config() {
  return FrameworkComponent::Get<ConfigComponent>();
}
DataNodeComponent& GameEntry::DataNode() {
  return FrameworkComponent::Get<DataNodeComponent>();
}
DataTableStore& GameEntry::DataTable() {
  return FrameworkComponent::Get<DataTableStore>();
}
DebuggerComponent& GameEntry::Debugger() {
  return FrameworkComponent::Get<DebuggerComponent>();
}
DownloadComponent& GameEntry::Download() {
  return FrameworkComponent::Get<DownloadComponent>();
}
EntityManager& GameEntry::Entity() {
  return FrameworkComponent::Get<EntityManager>();
}
EventPool& GameEntry::Event() {
  return FrameworkComponent::Get<EventPool>();
}
StateMachineManager& GameEntry::Fsm() {
  return FrameworkComponent::Get<StateMachineManager>();
}
LocalizationStore& GameEntry::Localization() {
  return FrameworkComponent::Get<LocalizationStore>();
}
NetworkComponent& GameEntry::Network() {
  return FrameworkComponent::Get<NetworkComponent>();
}
ObjectPoolComponent& GameEntry::ObjectPool() {
  return FrameworkComponent::Get<ObjectPoolComponent>();
}
ProcedureManager& GameEntry::Procedure() {
  return FrameworkComponent::Get<ProcedureManager>();
}
ResourceLoader& GameEntry::Resource() {
  return FrameworkComponent::Get<ResourceLoader>();
}
SceneLoader& GameEntry::Scene() {
  return FrameworkComponent::Get<SceneLoader>();
}
SettingStore& GameEntry::Setting() {
  return FrameworkComponent::Get<SettingStore>();
}
SoundPlayer& GameEntry::Sound() {
  return FrameworkComponent::Get<SoundPlayer>();
}
FormManager& GameEntry::UI() {
  return FrameworkComponent::Get<FormManager>();
}
WebRequestComponent& GameEntry::WebRequest() {
  return FrameworkComponent::Get<WebRequestComponent>();
}

ShopComponent& GameEntry::Shop() {
  return FrameworkComponent::Get<ShopComponent>();
}
AchievementComponent& GameEntry::Achievement() {
  return FrameworkComponent::Get<AchievementComponent>();
}
CardComponent& GameEntry::Card() {
  return FrameworkComponent::Get<CardComponent>();
}
MagicStoreKeeperCompoment& GameEntry::MagicStoreKeeper() {
  return FrameworkComponent::Get<MagicStoreKeeperCompoment>();
}
AdvertisementComponent& GameEntry::Advertisement() {
  return FrameworkComponent::Get<AdvertisementComponent>();
}
IslandComponent& GameEntry::Island() {
  return FrameworkComponent::Get<IslandComponent>();
}
NotificationComponent& GameEntry::Notification() {
  return FrameworkComponent::Get<NotificationComponent>();
}
PurchaserComponent& GameEntry::Purchaser() {
  return FrameworkComponent::Get<PurchaserComponent>();
}
// Inside the class the method's name hides the type's, so the template argument has to be
// qualified.
Halvora::AnalysisManager& GameEntry::AnalysisManager() {
  return FrameworkComponent::Get<Halvora::AnalysisManager>();
}

void GameEntry::Declare(Engine::Fields& fields) {
  fields.Field("entryCamera", m_EntryCamera);
}

void GameEntry::OnStart() {
  InitBuiltinComponents();
  InitCustomComponents();
  // Subscribed before the procedures start, so that no scene they load can finish unnoticed. The
  // connection is kept in a member because the handler uses this object.
  m_SceneLoaded = Event().Subscribe<LoadSceneSuccessEventArgs>([this](const auto&) { OnSceneLoadSuccess(); });
  Procedure().StartProcedures<ProcedureLaunch, ProcedurePreload, ProcedurePlay>();
}

// The references are thrown away, as the calls are made only for the exception on a missing
// component. A new accessor needs its call here or in InitCustomComponents, or a missing component
// shows up only at its first use.
void GameEntry::InitBuiltinComponents() {
  (void)Base(), (void)Config(), (void)DataNode(), (void)DataTable(), (void)Debugger(), (void)Download();
  (void)Entity(), (void)Event(), (void)Fsm(), (void)Localization(), (void)Network(), (void)ObjectPool();
  (void)Procedure(), (void)Resource(), (void)Scene(), (void)Setting(), (void)Sound(), (void)UI(),
      (void)WebRequest();
}

void GameEntry::InitCustomComponents() {
  (void)Shop(), (void)Achievement(), (void)Card(), (void)MagicStoreKeeper(), (void)Advertisement();
  (void)Island(), (void)Notification(), (void)Purchaser(), (void)AnalysisManager();
}

void GameEntry::OnSceneLoadSuccess() {
  // Runs for every scene load that succeeds, so it must bear being repeated; the handle may also
  // be empty.
  if (m_EntryCamera && m_EntryCamera->Active()) m_EntryCamera->SetActive(false);
}

namespace {

/// A change waits at most this long for the write that takes it to disk.
constexpr float ChangeWriteDelay = 1;
/// Play is written this often whatever changed, so a kill loses no more.
constexpr float PlayWriteInterval = 30;

}  // namespace

void GameEntry::SaveRecords() {
  // Cleared before the saving starts, so that a change reported during it still gets a write of
  // its own.
  s_Changed = false;
  if (Game::ShopGame* game = Game::ShopGame::CurrentGame) game->SaveLeaveTime();
  // Find gives null where the accessors would throw, so a component that the world lacks is
  // skipped and the others are still saved.
  if (auto* achievements = FrameworkComponent::Find<AchievementComponent>()) achievements->Save();
  if (auto* cards = FrameworkComponent::Find<CardComponent>()) cards->Save();
  if (auto* boxes = FrameworkComponent::Find<IslandComponent>()) boxes->Save();
  SavePlayerData();
  // Comes last, so that what the calls above put in the store goes to disk together.
  Engine::PreferencesStore::Current().Flush();
}

void GameEntry::RecordsChanged() {
  s_Changed = true;
}

void GameEntry::OnFrame(float elapsed) {
  m_SinceWrite += elapsed;
  // The delay counts from the last write, not from the change. A change 0.4 s after a write waits
  // another 0.6 s, while one that comes 10 s after it is written on the next frame. With no change
  // at all the write comes at 30 s.
  if ((s_Changed && m_SinceWrite >= ChangeWriteDelay) || m_SinceWrite >= PlayWriteInterval) {
    m_SinceWrite = 0;
    SaveRecords();
  }
}

// On return the offline profit is shown only if a game is running and more than a second has
// passed since a video ended, so that coming back from a video does not count as an absence. With
// the video's end at 99.5, a return at 100 shows nothing and one at 103 does.
void GameEntry::OnApplicationPause(bool isPause) {
  Game::ShopGame* game = Game::ShopGame::CurrentGame;
  if (isPause) {
    // The write below starts a new interval, so OnFrame does not repeat it right after the return.
    m_SinceWrite = 0;
    SaveRecords();
  } else if (game && Engine::World::Current().Time() - Advertisement().lastPlayFinishedTime > 1.0) {
    game->ShowOfflineProfit();
  }
  Services::Mediation::Current().OnApplicationPause(isPause);
}

void GameEntry::OnQuit() {
  // The game shuts down first, so that whatever this still changes in the records is part of the
  // last write.
  if (Game::ShopGame* game = Game::ShopGame::CurrentGame) game->ShutDown();
  SaveRecords();
}

// The record points into the tables, which go with the launch scene.
void GameEntry::OnDestroy() {
  playerData.reset();
}
