#pragma once

#include <memory>

#include "platform/engine/scene/SceneBehaviour.h"
#include "platform/engine/scene/Signal.h"

namespace Framework {
class BaseComponent;
class ConfigComponent;
class DataNodeComponent;
class DataTableStore;
class DebuggerComponent;
class DownloadComponent;
class EntityManager;
class EventPool;
class FormManager;
class LocalizationStore;
class NetworkComponent;
class ObjectPoolComponent;
class ProcedureManager;
class ResourceLoader;
class SceneLoader;
class SettingStore;
class SoundPlayer;
class StateMachineManager;
class WebRequestComponent;
}  // namespace Framework

namespace Halvora {
class AchievementComponent;
class AdvertisementComponent;
class AnalysisManager;
class CardComponent;
class IslandComponent;
class MagicStoreKeeperCompoment;
class NotificationComponent;
class PlayerData;
class PurchaserComponent;
class ShopComponent;
}  // namespace Halvora

/// The launch scene's entry object: it starts the procedures, writes the records, and is the way to every
/// service. An accessor throws if the current world lacks its component.
///
/// The records (the player record, the settings and the components' keys) are written as one file on pause
/// and quit, within a second of `RecordsChanged`, and every 30 s of play besides.
class GameEntry : public Engine::SceneBehaviour {
 public:
  static Framework::BaseComponent& Base();
  static Framework::ConfigComponent& Config();
  static Framework::DataNodeComponent& DataNode();
  static Framework::DataTableStore& DataTable();
  static Framework::DebuggerComponent& Debugger();
  static Framework::DownloadComponent& Download();
  static Framework::EntityManager& Entity();
  static Framework::EventPool& Event();
  static Framework::StateMachineManager& Fsm();
  static Framework::LocalizationStore& Localization();
  static Framework::NetworkComponent& Network();
  static Framework::ObjectPoolComponent& ObjectPool();
  static Framework::ProcedureManager& Procedure();
  static Framework::ResourceLoader& Resource();
  static Framework::SceneLoader& Scene();
  static Framework::SettingStore& Setting();
  static Framework::SoundPlayer& Sound();
  static Framework::FormManager& UI();
  static Framework::WebRequestComponent& WebRequest();

  static Halvora::ShopComponent& Shop();
  static Halvora::AchievementComponent& Achievement();
  static Halvora::CardComponent& Card();
  static Halvora::MagicStoreKeeperCompoment& MagicStoreKeeper();
  static Halvora::AdvertisementComponent& Advertisement();
  static Halvora::IslandComponent& Island();
  static Halvora::NotificationComponent& Notification();
  static Halvora::PurchaserComponent& Purchaser();
  static Halvora::AnalysisManager& AnalysisManager();

  /// Null until the tables are loaded; from then on the same record until the entry object is destroyed.
  static inline std::shared_ptr<Halvora::PlayerData> playerData;

  /// Sets `playerData` to the stored record, or to the starting record if nothing usable is stored. Throws
  /// `Halvora::MissingRow`, and leaves `playerData` null and the store as it was, if the tables lack a row
  /// that the record needs.
  static void LoadPlayerData();
  /// Writes `playerData` to disk; does nothing while there is none.
  static void SavePlayerData();
  /// Every record, with the island's leave time, in one write to disk.
  static void SaveRecords();
  /// Called once a deal has taken its price and put its grant in the records: they are written within a
  /// second, and the changes of that second share one write.
  static void RecordsChanged();

  void Declare(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  /// Look every framework component, then every game component, up in the order of the accessors above,
  /// so that a launch scene that lacks one fails as it starts, naming it.
  static void InitBuiltinComponents();
  static void InitCustomComponents();
  void OnSceneLoadSuccess();
  void OnApplicationPause(bool isPause) override;
  void OnQuit() override;
  void OnDestroy() override;
  void OnFrame(float elapsed) override;

  Engine::Handle<Engine::SceneObject> m_EntryCamera;
  Engine::Connection m_SceneLoaded;
  /// Game time since the records were last written.
  float m_SinceWrite = 0;
  static inline bool s_Changed = false;
};
