/*
 * Requests the tables and the dictionary, opens the loading form and waits for all of them. Each
 * request puts a key in m_Pending and its success takes the key out; OnUpdate does nothing more
 * until the set is empty. Then it loads the game components once, the player's record first, and
 * moves on to ProcedurePlay when the form has finished and the minimum time is over.
 */
#include "foundation/startup/ProcedurePreload.h"

#include "foundation/Constants.h"
#include "foundation/records/MissingRow.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/startup/ProcedurePlay.h"
#include "foundation/tables/DataTableExtension.h"
#include "foundation/tables/LocalizationExtension.h"
#include "platform/framework/core/EventPool.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/form/FormManager.h"
#include "progression/achievements/AchievementComponent.h"
#include "progression/cards/CardComponent.h"
#include "progression/keepers/MagicStoreKeeperCompoment.h"
#include "progression/rewards/IslandComponent.h"
#include "progression/rewards/ShopComponent.h"
#include "ui/main/loading/UI_Loading.h"

namespace Halvora {
namespace {

using namespace Framework;

constexpr auto DictionaryName = "Default";

// The prefix keeps tables and dictionaries apart in the one set: the table "Card" waits as
// "DataTable.Card", the dictionary "Default" as "Dictionary.Default".
std::string TableKey(std::string_view name) {
  return Format("DataTable.{0}", name);
}
std::string DictionaryKey(std::string_view name) {
  return Format("Dictionary.{0}", name);
}

}  // namespace

// The requests pass this procedure as their user data, and the handler runs only if the
// notification carries it back. Loads that others ask for therefore cannot touch m_Pending.
template <class TArgs>
void ProcedurePreload::Await(auto handler) {
  m_Connections.push_back(GameEntry::Event().Subscribe<TArgs>([this, handler](const TArgs& args) {
    if (Holds(args.UserData, this)) handler(args);
  }));
}

void ProcedurePreload::OnEnter() {
  // The handlers have to be in place before the first request, or a load that finishes at once
  // would leave its key pending.
  WatchLoads();
  PreloadResources();
  OpenLoadingForm();
}

void ProcedurePreload::OnUpdate(float, float) {
  if (!m_Pending.empty()) return;
  if (!m_ComponentsLoaded) {
    // Set before the call, so that a load that stops the start is not tried again on the next
    // frame.
    m_ComponentsLoaded = true;
    m_Stopped = !LoadGameComponents();
  }
  // The time is a minimum: even when everything is loaded early, the form stays up until
  // LoadingTime has passed.
  if (!m_Stopped && LoadingFinished() && CurrentStateTime() >= Constant::GameConfig::LoadingTime)
    ChangeState<ProcedurePlay>();
}

void ProcedurePreload::OnLeave(bool) {
  // Drops the handlers, which all refer to this procedure.
  m_Connections.clear();
}

void ProcedurePreload::WatchLoads() {
  Await<LoadDataTableSuccessEventArgs>([this](const auto& args) { OnLoadDataTableSuccess(args); });
  Await<LoadDataTableFailureEventArgs>([this](const auto& args) { OnLoadDataTableFailure(args); });
  Await<LoadDictionarySuccessEventArgs>([this](const auto& args) { OnLoadDictionarySuccess(args); });
  Await<LoadDictionaryFailureEventArgs>([this](const auto& args) { OnLoadDictionaryFailure(args); });
}

void ProcedurePreload::OnLoadDataTableSuccess(const LoadDataTableSuccessEventArgs& table) {
  m_Pending.erase(TableKey(table.DataTableName));
  FrameworkLog::Info("Load data table '{0}' OK.", table.DataTableName);
}

// The key stays in m_Pending, and that alone keeps OnUpdate from going any further.
void ProcedurePreload::OnLoadDataTableFailure(const LoadDataTableFailureEventArgs& table) {
  FrameworkLog::Error("Can not load data table '{0}' from '{1}' with error message '{2}'.",
                      table.DataTableName, table.AssetName, table.ErrorMessage);
}

void ProcedurePreload::OnLoadDictionarySuccess(const LoadDictionarySuccessEventArgs& dictionary) {
  m_Pending.erase(DictionaryKey(dictionary.DictionaryName));
  FrameworkLog::Info("Load dictionary '{0}' OK.", dictionary.DictionaryName);
}

void ProcedurePreload::OnLoadDictionaryFailure(const LoadDictionaryFailureEventArgs& dictionary) {
  FrameworkLog::Error("Can not load dictionary '{0}' from '{1}' with error message '{2}'.",
                      dictionary.DictionaryName, dictionary.AssetName, dictionary.ErrorMessage);
}

void ProcedurePreload::OnUIOpened(const OpenUIFormSuccessEventArgs& opened) {
  // The subscription hears of every form that opens, so the cast picks out the loading form and
  // ignores the rest.
  if (auto* loading = dynamic_cast<UI_Loading*>(opened.Form.Get())) m_UiLoading = loading;
}

void ProcedurePreload::PreloadResources() {
  for (const char* name : DataTableNames) {
    // Entered before the request, so that a success reported during the call finds its key to
    // erase.
    m_Pending.insert(TableKey(name));
    DataTableExtension::LoadDataTable(GameEntry::DataTable(), name, LoadType::Text, this);
  }
  m_Pending.insert(DictionaryKey(DictionaryName));
  LocalizationExtension::LoadDictionary(GameEntry::Localization(), DictionaryName, LoadType::Text, this);
}

void ProcedurePreload::OpenLoadingForm() {
  m_Connections.push_back(GameEntry::Event().Subscribe<OpenUIFormSuccessEventArgs>(
      [this](const OpenUIFormSuccessEventArgs& opened) { OnUIOpened(opened); }));
  GameEntry::UI().OpenUIForm(UI_Loading::AssetPath, "DefaultGroup", UI_Loading::UICardDto{});
}

bool ProcedurePreload::LoadingFinished() const {
  // Until the form has opened the handle is empty, which counts as not finished.
  return m_UiLoading && m_UiLoading->Finished();
}

bool ProcedurePreload::LoadGameComponents() {
  // The player's record comes first: tables that cannot carry it stop the start before anything is loaded
  // that a quit would save.
  try {
    GameEntry::LoadPlayerData();
  } catch (const MissingRow& missing) {
    StopStarting(missing);
    return false;
  }
  GameEntry::Island().Load();
  GameEntry::Achievement().Load();
  GameEntry::Card().Load();
  // The free-reward timers and the keepers are built from the player's record, so they come after it.
  GameEntry::Shop().Load();
  GameEntry::MagicStoreKeeper().Load();
  return true;
}

}  // namespace Halvora
