#include "ui/rewards/reward/UI_Reward.h"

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
  Credit(reward);
  reward.granted = true;
  UIExtension::ShowReward(GameEntry::UI(), std::make_shared<RewardContent>(std::move(reward)));
}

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
  GameEntry::RecordsChanged();
}

void UI_Reward::CloseUI() {
  // A second tap on the way out finds the reward shown already.
  if (!m_Granted && data) {
    m_Granted = true;
    if (!data->granted) Credit(*data);
    Show(*data);
  }
  UGui::CloseUI();
}

void UI_Reward::Show(const RewardContent& reward) {
  UI_Main* hud = UI_Main::inst;
  Engine::SceneObject* from = _btnConfirm.Get();
  if (!hud || !from) return;
  const bool coin = reward.rewardType == RewardType::Coin || reward.rewardType == RewardType::Daily ||
                    reward.rewardType == RewardType::CoinAndMoney;
  const bool money = reward.rewardType == RewardType::Money || reward.rewardType == RewardType::Daily ||
                     reward.rewardType == RewardType::CoinAndMoney;
  if (coin) hud->ShowCoin(from);
  if (money) hud->ShowMoney(reward.money, *from);
}
