#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/scene/Handle.h"
#include "progression/keepers/MagicStoreKeeperDataCollection.h"
#include "ui/core/UGui.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine
namespace Halvora::Game {
class ShopGame;
}
class UIlihua;

/// The magic screen's children, found by their paths when the form is initialised; a template that lacks one
/// fails the initialisation, naming it.
class UI_MagicComponent : public UGui {
 protected:
  void OnInit(const Framework::UserData& userData) override;

  Engine::Handle<Engine::Text> Text_shouyi, Text_updouzi, Text_Percent, Text_douzi;
  Engine::Handle<Engine::SceneObject> LevelUp, UnLevelUp, ScrollView, Content, items, None, Map;
  Engine::Handle<Engine::Slider> Percent;
};

/// The magic screen: above, the island upgrade that trades the money spent for magic beans; below, the
/// island's keepers. Beans decide which keeper button shows; gold bars pay.
class UI_Magic : public UI_MagicComponent {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_Magic/prefab/UI_Magic.prefab";
  static constexpr int UpgradeBeans = 100;

  struct UIMagicDto {
    Halvora::Game::ShopGame* game = nullptr;
  };
  using Keeper = Halvora::MagicStoreKeeperDataCollection::Keeper;

  static inline UI_Magic* inst = nullptr;

  /// "Cost", the gold-bar icon and the price, then `actionKey`'s text.
  static std::string CostText(int cost, std::string_view actionKey);

  /// Renders every row afresh, the first locked keeper included.
  void InitMagic();
  void DouziFreshen();
  /// Closes the screen and brings the island back into view.
  void CloseUI() override;
  void Declare(Engine::Fields& fields) override;

  int LockNum() const { return lockNum; }

 private:
  void OnInit(const Framework::UserData& userData) override;
  void OnOpen(const Framework::UserData& userData) override;
  void OnDestroy() override;

  void RenderRow(size_t k);
  void RefreshUpgrade();
  Halvora::Game::ShopGame* Game() const;
  /// The keeper whose row that is, or null for a row whose name is not a keeper id.
  const Keeper* RowKeeper(const Engine::SceneObject& row) const;
  /// True in the frame in which the row's keeper was unlocked: the level-up button that the unlock shows in
  /// place of the unlock button takes nothing of that tap.
  bool JustUnlocked(const Engine::SceneObject& row) const;

  void LevelUpdaoyu();
  void Upgrade(Engine::SceneObject& row);
  void Unlock(Engine::SceneObject& row);
  void MagicInfo(Engine::SceneObject& row);
  /// Fireworks over the row of a keeper who has just joined or grown.
  void Celebrate(Engine::SceneObject& row, int id);

  std::vector<Engine::SceneObject*> list;
  std::vector<Keeper> magicList;
  int lockNum = -1;
  UIMagicDto dto;
  std::map<int, Engine::Handle<UIlihua>> lihuaList;
  long m_UnlockFrame = -1;
  std::string m_UnlockRow;
  bool m_Upgrading = false;
};
