#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/framework/state/Procedure.h"

class UI_Loading;

namespace Framework {
struct LoadDataTableSuccessEventArgs;
struct LoadDataTableFailureEventArgs;
struct LoadDictionarySuccessEventArgs;
struct LoadDictionaryFailureEventArgs;
struct OpenUIFormSuccessEventArgs;
}  // namespace Framework

namespace Halvora {

/// Loads the tables, the dictionary and the player's records behind the loading form. If a load fails, or the
/// tables lack a row that the player's record needs, the game stays here for good and writes nothing.
class ProcedurePreload final : public Framework::Procedure {
 public:
  static constexpr std::array DataTableNames = {"Achievement", "Charactor",        "Shop",  "Card",
                                                "Commodity",   "MagicStoreKeeper", "Audio", "Purchaser"};

 private:
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(bool isShutdown) override;

  /// Hands `handler` the notifications of that type that answer this procedure's own requests.
  template <class TArgs>
  void Await(auto handler);
  void WatchLoads();
  void PreloadResources();
  void OpenLoadingForm();
  void OnLoadDataTableSuccess(const Framework::LoadDataTableSuccessEventArgs& table);
  void OnLoadDataTableFailure(const Framework::LoadDataTableFailureEventArgs& table);
  void OnLoadDictionarySuccess(const Framework::LoadDictionarySuccessEventArgs& dictionary);
  void OnLoadDictionaryFailure(const Framework::LoadDictionaryFailureEventArgs& dictionary);
  void OnUIOpened(const Framework::OpenUIFormSuccessEventArgs& opened);
  bool LoadingFinished() const;
  /// False if the tables lack a row that the player's record needs; nothing is loaded then.
  static bool LoadGameComponents();

  /// The loads that have not succeeded yet.
  std::set<std::string> m_Pending;
  Engine::Handle<UI_Loading> m_UiLoading;
  bool m_ComponentsLoaded = false;
  bool m_Stopped = false;
  std::vector<Engine::Connection> m_Connections;
};

}  // namespace Halvora
