#include "ui/rewards/reward/UI_Reward.h"

#include "foundation/startup/GameEntry.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/text/Format.h"
#include "progression/rewards/ShopComponent.h"
#include "simulation/game/ShopGame.h"
#include "simulation/ship/MortgageManager.h"
#include "ui/main/UI_Main.h"

void UI_Reward::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Required("image", _image);
  fields.Required("title", _title);
  fields.Required("desc", _desc);
  fields.Required("textCoinDaily", _textCoinDaily);
  fields.Required("textMoneyDaily", _textMoneyDaily);
  fields.Required("btnConfirm", _btnConfirm);
  fields.Required("objSingle", _objSingle);
  fields.Required("objDaily", _objDaily);
}

void UI_Reward::OnOpen(const Framework::UserData& userData) {
  UGui::OnOpen(userData);
  const auto* content = Framework::As<RewardContent>(userData);
  data.reset();
  if (content) data = *content;
  Render();
}

void UI_Reward::Render() {
  if (!data) return;
  _title->SetContent(data->title ? *data->title : GameEntry::Localization().GetString("reward.title"));
  if (data->rewardType == RewardType::Daily || data->rewardType == RewardType::CoinAndMoney) {
    _textCoinDaily->SetContent(Framework::Format("X{0}", data->num));
    _textMoneyDaily->SetContent(Framework::Format("X{0}", data->money.ToFormatString()));
    _objSingle->SetActive(false);
    _objDaily->SetActive(true);
    return;
  }
  const char* spriteName = nullptr;
  switch (data->rewardType) {
    case RewardType::Card:
      spriteName = "img_tianchuang_xiangzi";
      break;
    case RewardType::Money:
      spriteName = "img_tianchuang_qian";
      break;
    case RewardType::Coin:
      spriteName = "img_tianchuang_jin";
      break;
    case RewardType::TurboManager:
      spriteName = "img_tianchuang_jinli";
      break;
    default:
      break;
  }
  if (data->sprite) {
    _image->SetSprite(data->sprite);
  } else if (spriteName) {
    _image->SetSprite(Engine::SpriteAtlas::Load(Engine::SpriteAtlas::Shared).Find(spriteName));
  }
  _desc->SetContent(data->desc);
  _objDaily->SetActive(false);
  _objSingle->SetActive(true);
}

void UI_Reward::CloseUI() {
  if (data && IsOpen()) {
    UI_Main* hud = UI_Main::inst;
    switch (data->rewardType) {
      case RewardType::TurboManager:
        if (auto* game = Halvora::Game::ShopGame::CurrentGame; game && game->Manager())
          game->Manager()->SetTurbo();
        break;
      case RewardType::Card:
        GameEntry::Shop().SetTreasureBoxCount(GameEntry::Shop().TreasureBoxCount() + data->num);
        break;
      case RewardType::Coin:
        if (hud) hud->AddCoin(data->num, *_btnConfirm);
        break;
      case RewardType::Money:
        if (hud) hud->AddMoney(data->money, *_btnConfirm);
        break;
      case RewardType::Daily:
      case RewardType::CoinAndMoney:
        if (hud) {
          hud->AddCoin(data->num, *_btnConfirm);
          hud->AddMoney(data->money, *_btnConfirm);
        }
        break;
    }
    data.reset();
  }
  UGui::CloseUI();
}
