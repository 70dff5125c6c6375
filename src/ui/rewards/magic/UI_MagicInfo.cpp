/*
 * Shows one keeper close up and lets the player level it up. OnInit starts two routines that make
 * the model preview and the fireworks, each drawn into a raw image of the form; OnOpen then takes
 * the keeper from the open data, plays its model and calls Render. Upgrade asks the game for the
 * level, refreshes the list screen if there is one, and renders again. The previews may be absent,
 * so each use tests them first, while Render needs dto.magic to be set.
 */
#include "ui/rewards/magic/UI_MagicInfo.h"

#include "foundation/records/IslandData.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/tables/DRCommodity.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/RawImage.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/form/FormManager.h"
#include "platform/framework/text/Format.h"
#include "simulation/game/ShopGame.h"
#include "ui/core/previews/Previews.h"
#include "ui/main/FormChildren.h"
#include "ui/main/UI_Main.h"
#include "ui/rewards/magic/KeeperLook.h"
#include "ui/rewards/magic/UI_Magic.h"
#include "ui/rewards/magic/UIlihua.h"

using Halvora::Game::ShopGame;

namespace {

/// Far from the island, the chest and the fireworks.
constexpr Engine::Vec3 DianzhangPlace{-3000, -3000, 0};

}  // namespace

void UI_MagicInfo::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Operation("Upgrade", this, &UI_MagicInfo::Upgrade);
  fields.Operation("Close", this, &UI_MagicInfo::Close);
}

void UI_MagicInfoComponent::OnInit(const Framework::UserData& userData) {
  UGui::OnInit(userData);
  const FormChildren find(Object());
  find.Get("SafeArea/Info/BG/name", Text_infoName);
  find.Get("SafeArea/Info/BG/shouyi/num", Text_infoShouyi);
  find.Get("SafeArea/Info/zuiai/icon/Image", Icon_info);
  find.Get("SafeArea/Info/zuiai/food", Text_food);
  find.Get("SafeArea/Info/zuiai/zuiaishoyi", Text_zuiaishoyi);
  find.Get("SafeArea/Info/data/next/num", Text_next);
  find.Get("SafeArea/Info/data/now/num", Text_now);
  find.Object("SafeArea/Info/btn_LevelUp", btn_LevelUp);
  find.Get("SafeArea/Info/btn_LevelUp/num", Text_LevelUpNum);
  find.Object("SafeArea/Info/btn_UnLevelUp", btn_UnLevelUp);
  find.Get("SafeArea/Info/btn_UnLevelUp/num", Text_UnLevelUpNum);
  find.Get("SafeArea/Info/RawImage", m_ModelImage);
  find.Object("SafeArea/Info/Eff_caidai", Eff_caidai);
  find.Get("SafeArea/lihua", m_LihuaImage);
}

void UI_MagicInfo::OnInit(const Framework::UserData& userData) {
  inst = this;
  UI_MagicInfoComponent::OnInit(userData);
  // Both routines read raw images that the component's OnInit has just found, so they cannot start
  // earlier.
  StartRoutine(LoadDianzhang());
  StartRoutine(LoadLihua());
}

Engine::Routine UI_MagicInfo::LoadDianzhang() {
  Engine::SceneObject& preview =
      Engine::Templates::Current().Instantiate(DianzhangAsset, Engine::World::Current().Root());
  preview.SetPosition(DianzhangPlace);
  // Stays empty if the preview carries no UIDianzhang; the form then works without the model.
  uIDianzhang = preview.Get<UIDianzhang>();
  if (uIDianzhang && m_ModelImage) uIDianzhang->Init(*m_ModelImage);
  co_await Engine::FixedStep();
}

Engine::Routine UI_MagicInfo::LoadLihua() {
  // The id -1 stands for no keeper: it selects the small 500 by 500 texture and places the view at
  // (-1000, -1000, 0).
  if (m_LihuaImage) uIlihua = UIlihua::Create(Engine::World::Current().Root(), *m_LihuaImage, -1);
  co_await Engine::FixedStep();
}

void UI_MagicInfo::OnDestroy() {
  if (inst == this) inst = nullptr;
}

void UI_MagicInfo::OnOpen(const Framework::UserData& userData) {
  // Other open data keeps the keeper of the last opening. The test below covers a form that has
  // never been given one, since Render dereferences it.
  if (const auto* given = Framework::As<UIMagicInfoDto>(userData)) dto = *given;
  if (!dto.magic) return;
  if (uIDianzhang) uIDianzhang->OnPlay(dto.magic->Id());
  Render();
}

void UI_MagicInfo::OnClose(const Framework::UserData&) {
  if (uIDianzhang) uIDianzhang->OnIdle();
}

void UI_MagicInfo::Render() {
  const auto& keeper = *dto.magic;
  const auto& texts = GameEntry::Localization();
  Text_now->SetContent(KeeperLook::Bonus(keeper.Addition()));
  Text_next->SetContent(KeeperLook::Bonus(keeper.NextLevelAddition()));
  Text_infoName->SetContent(keeper.Name());
  Text_infoShouyi->SetContent(KeeperLook::Bonus(keeper.Addition()));
  Icon_info->SetSprite(
      Engine::SpriteAtlas::Load(Engine::SpriteAtlas::Shared).Find(KeeperLook::DishIcon(keeper)));
  // Without a commodity row for the favourite dish, the keeper's own FavName serves as the text
  // key.
  const DRCommodity* dish = keeper.FavoriteCommodity();
  Text_food->SetContent(texts.GetString(dish ? dish->Name() : keeper.FavName()));
  Text_zuiaishoyi->SetContent(
      texts.GetString("magic.item.shouyi", KeeperLook::Decimal(keeper.CommodityAddition())));
  const ShopGame* game = dto.game ? dto.game : ShopGame::CurrentGame;
  // With no game at all the keeper counts as not affordable, so the UnLevelUp button shows. Only
  // the button that shows gets its price text.
  const bool affordable = game && game->islandData().Reputation() >= keeper.UpgradeCost();
  btn_LevelUp->SetActive(affordable);
  btn_UnLevelUp->SetActive(!affordable);
  (affordable ? Text_LevelUpNum : Text_UnLevelUpNum)
      ->SetContent(UI_Magic::CostText(keeper.UpgradeCost(), "common.levelup"));
}

void UI_MagicInfo::Upgrade() {
  ShopGame* game = dto.game ? dto.game : ShopGame::CurrentGame;
  if (!dto.magic || !game) return;
  const bool done = game->UpgradeMagicStoreKeeper(dto.magic->Id());
  // Fireworks only for a level that was paid for.
  if (done && uIlihua) uIlihua->PlayEff();
  // The list screen draws the same keeper and bean count, and would keep the old values without
  // this.
  if (UI_Magic::inst) {
    UI_Magic::inst->DouziFreshen();
    UI_Magic::inst->InitMagic();
  }
  // Runs after a refused level-up too, and brings the bonuses, the price and the choice of button
  // up to date.
  Render();
}

// Closes just this popup, whereas CloseUI also calls OpenDaoyu on the main screen.
void UI_MagicInfo::Close() {
  UI->CloseUIForm(*this);
}

void UI_MagicInfo::CloseUI() {
  UI->CloseUIForm(*this);
  if (UI_Main::inst) UI_Main::inst->OpenDaoyu();
}
