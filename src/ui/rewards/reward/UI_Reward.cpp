/*
 * Credits rewards to the player's records and presents them in a popup. Deal runs the paid path:
 * it holds the HUD's counters, credits, marks the content as granted and opens the form. OnOpen
 * and Render then fill the popup, and CloseUI sends the icons off, crediting first only if that
 * mark is missing. The mark travels with the content, while m_Granted belongs to one opening of
 * the form.
 */
#include "ui/rewards/reward/UI_Reward.h"

#include <algorithm>

#include "foundation/records/PlayerData.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/form/FormManager.h"
#include "progression/rewards/ShopComponent.h"
#include "simulation/game/ShopGame.h"
#include "simulation/ship/MortgageManager.h"
#include "ui/core/forms/UIExtension.h"
#include "ui/main/UI_Main.h"

const std::map<UI_Reward::RewardType, std::string>& UI_Reward::spriteNames() {
  // Daily and CoinAndMoney have no entry because Render gives them the layout with two amounts and
  // no single picture.
  static const std::map<RewardType, std::string> names{{RewardType::Card, "img_tianchuang_xiangzi"},
                                                       {RewardType::Money, "img_tianchuang_qian"},
                                                       {RewardType::Coin, "img_tianchuang_jin"},
                                                       {RewardType::TurboManager, "img_tianchuang_jinli"}};
  return names;
}

void UI_Reward::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Required("image", _image);
  fields.Required("title", _title);
  fields.Required("desc", _desc);
  fields.Required("btnConfirm", _btnConfirm);
  fields.Required("objSingle", _objSingle);
  fields.Required("objDaily", _objDaily);
  fields.Required("textCoinDaily", _textCoinDaily);
  fields.Required("textMoneyDaily", _textMoneyDaily);
}

void UI_Reward::OnOpen(const Framework::UserData& userData) {
  const auto* content = Framework::As<std::shared_ptr<RewardContent>>(userData);
  data = content ? *content : nullptr;
  // Reset on opening, as the same form object can be opened again with another reward.
  m_Granted = false;
  Render();
}

void UI_Reward::Render() {
  const auto& texts = GameEntry::Localization();
  // Opened without a reward, the popup shows an empty one and grants nothing.
  const RewardContent shown = data ? *data : RewardContent{.num = 0};
  _title->SetContent(shown.title ? *shown.title : texts.GetString("reward.title"));
  const bool daily = shown.rewardType == RewardType::Daily || shown.rewardType == RewardType::CoinAndMoney;
  if (daily) {
    _textCoinDaily->SetContent("X" + std::to_string(shown.num));
    _textMoneyDaily->SetContent("X" + shown.money.ToFormatString());
  } else {
    // The content's own sprite wins over the type's. With neither, the image keeps the sprite it
    // had.
    if (shown.sprite) {
      _image->SetSprite(shown.sprite);
    } else if (const auto name = spriteNames().find(shown.rewardType); name != spriteNames().end()) {
      _image->SetSprite(Engine::SpriteAtlas::Load(Engine::SpriteAtlas::Shared).Find(name->second));
    }
    _desc->SetContent(shown.desc);
  }
  _objSingle->SetActive(!daily);
  _objDaily->SetActive(daily);
}

bool UI_Reward::Ready() {
  return GameEntry::UI().Prepare(AssetPath, "UIGroup");
}

void UI_Reward::Deal(RewardContent reward) {
  // The hold comes before Credit, so the counters are already held when the records change. Only
  // amounts the type really pays are held: a Coin reward of 20 holds 20 and default money, a Card
  // reward holds a count of 0.
  if (UI_Main* hud = UI_Main::inst) {
    const bool coin = Shows(reward, RewardType::Coin), money = Shows(reward, RewardType::Money);
    reward.heldInHud = hud->Hold(money ? reward.money : Halvora::Money(), coin ? reward.num : 0, AssetPath);
  }
  Credit(reward);
  // Without this mark CloseUI would credit the reward a second time.
  reward.granted = true;
  UIExtension::ShowReward(GameEntry::UI(), std::make_shared<RewardContent>(std::move(reward)));
}

// Parts without a receiver are dropped: money and the turbo need a current game, gold bars need
// the player data. Treasure boxes go to the shop component and need neither.
void UI_Reward::Credit(const RewardContent& reward) {
  auto* game = Halvora::Game::ShopGame::CurrentGame;
  switch (reward.rewardType) {
    case RewardType::TurboManager:
      if (game && game->Manager()) game->Manager()->SetTurbo();
      break;
    case RewardType::Card:
      GameEntry::Shop().SetTreasureBoxCount(GameEntry::Shop().TreasureBoxCount() + reward.num);
      break;
    case RewardType::Coin:
      if (GameEntry::playerData) GameEntry::playerData->coin.Add(reward.num);
      break;
    case RewardType::Money:
      if (game) game->AddMoney(reward.money);
      break;
    case RewardType::Daily:
    case RewardType::CoinAndMoney:
      if (GameEntry::playerData) GameEntry::playerData->coin.Add(reward.num);
      if (game) game->AddMoney(reward.money);
      break;
  }
  // Comes after the switch so that the request to write covers whatever was changed above.
  GameEntry::RecordsChanged();
}

void UI_Reward::CloseUI() {
  // A second tap on the way out finds the reward shown already.
  if (!m_Granted && data) {
    m_Granted = true;
    // Content that came through Deal skips this and is only shown.
    if (!data->granted) Credit(*data);
    Show(*data);
  }
  UGui::CloseUI();
}

// Daily and CoinAndMoney count for both counters, Coin and Money for their own, Card and
// TurboManager for neither.
bool UI_Reward::Shows(const RewardContent& reward, RewardType counter) {
  const bool both = reward.rewardType == RewardType::Daily || reward.rewardType == RewardType::CoinAndMoney;
  return both || reward.rewardType == counter;
}

void UI_Reward::Show(const RewardContent& reward) {
  UI_Main* hud = UI_Main::inst;
  Engine::SceneObject* from = _btnConfirm.Get();
  // Only the display is skipped here; the credit has been made by now.
  if (!hud || !from) return;
  float landed = 0;
  if (Shows(reward, RewardType::Coin)) landed = hud->ShowCoin(from);
  // The later of the two landing times is kept, so the held amounts wait for the last icons: 0.8
  // and 1.1 give 1.1. A reward that flies nothing leaves it at 0.
  if (Shows(reward, RewardType::Money)) landed = std::max(landed, hud->ShowMoney(reward.money, *from));
  if (reward.heldInHud) hud->ShowHeld(reward.heldInHud, landed);
}
