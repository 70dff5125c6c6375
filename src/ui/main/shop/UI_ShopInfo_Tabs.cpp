/*
 * Fills the four sections of the shop detail screen from the shop on the page: level-up, dish
 * research, card and store keeper. UI_ShopInfo calls SetShop on each at a page change; SetShop
 * stores the shop or what belongs to it and redraws through Refresh. Between pages the sections
 * follow signals of the shop, its dish, the money and the coins, with repeating ticks for the
 * research time and the card reminder. Level-ups and keeper purchases go to the game first, and
 * their effects and popups follow only if it accepted them.
 */
#include "ui/main/shop/UI_ShopInfo_Tabs.h"

#include <fmt/format.h>

#include "foundation/Constants.h"
#include "foundation/amounts/Coin.h"
#include "foundation/records/CommodityData.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/tables/DRCommodity.h"
#include "foundation/time/IntervalCounter.h"
#include "foundation/time/TimeSpanExtension.h"
#include "foundation/util/SoundExtension.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/tween/TweenAnimation.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/form/FormManager.h"
#include "platform/framework/text/Format.h"
#include "progression/analytics/AnalysisEvent.h"
#include "progression/analytics/AnalysisManager.h"
#include "progression/cards/CardComponent.h"
#include "progression/keepers/MagicStoreKeeperCompoment.h"
#include "progression/keepers/MagicStoreKeeperData.h"
#include "progression/rewards/ShopComponent.h"
#include "progression/video/AdvertisementComponent.h"
#include "simulation/game/ShopGame.h"
#include "simulation/game/ShopGameEvents.h"
#include "simulation/shop/Shop.h"
#include "ui/core/widgets/UIButtonCurrencyEnoughState.h"
#include "ui/main/shop/ShopView.h"
#include "ui/main/shop/UI_ShopInfo.h"

using Framework::FrameworkLog;

namespace Halvora::UI {

namespace {

constexpr auto CardFormAsset = "Assets/GameMain/UI/UI_Card/prefab/UI_Card.prefab";
// Black at an opacity of 119/255, about 0.47, turns a picture into a dark silhouette; the white
// tint below leaves its colours as they are.
const Engine::Color ShopSpriteColorHide{0, 0, 0, 119 / 255.0f};
const Engine::Color ShopSpriteColorShow{1, 1, 1, 1};

// Accepts an empty handle, so callers need not check whether the object is still there.
void Show(const Engine::Handle<Engine::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// False while no game is running, which leaves the buttons that depend on it disabled.
bool EnoughCoin(int cost) {
  Game::ShopGame* game = Game::ShopGame::CurrentGame;
  return game && game->GetCoin().IsEnough(cost);
}

}  // namespace

// Level-up section.

void UI_ShopInfo_Upgrade::Declare(Engine::Fields& fields) {
  fields.Required("level", _TextLevel);
  fields.Required("progress", _UpgradeProgress);
  fields.Required("currentPrice", _currentPrice);
  fields.Required("nextPrice", _nextPrice);
  fields.Required("upgradePrice", _UpgradePrice);
  fields.Required("desc", _TextDesc);
  fields.Required("image", _image);
  fields.Required("button", _btnUpgrade);
  fields.Required("shopInfo", _shopInfo);
  // Bound with Field and not Required, as is the button state below; the code that uses these two
  // checks them first.
  fields.Field("progressAnimation", progressAnimation);
  fields.Field("upgradeButtonState", upgradeButtonState);
  fields.Operation("OnUpgradeButtonPointDown", this, &UI_ShopInfo_Upgrade::OnUpgradeButtonPointDown);
  fields.Operation("OnUpgradeButtonPointUp", this, &UI_ShopInfo_Upgrade::OnUpgradeButtonPointUp);
  fields.Operation("OnUpgradeButtonClick", this, &UI_ShopInfo_Upgrade::OnUpgradeButtonClick);
}

void UI_ShopInfo_Upgrade::OnCreate() {
  game = Game::ShopGame::CurrentGame;
}

// Drops the former shop's connections before making new ones, so that paging does not pile them up
// and an earlier shop cannot redraw this section.
void UI_ShopInfo_Upgrade::SetShop(Game::Shop& shop) {
  Unsubscribe();
  _shop = &shop;
  m_Connections.push_back(shop.shopEventListener.Connect([this](const Game::Shop::ShopEventArgs& e) {
    if (inited && dynamic_cast<const Game::Shop::UpgradeEventArgs*>(&e)) Refresh();
  }));
  m_Connections.push_back(shop.Commodity().onUpgradeFinished.Connect([this](CommodityData&) { Refresh(); }));
  // Takes the shop's own game in place of the one found in OnCreate, so that the money compared in
  // Refresh belongs to the game this shop is in.
  game = &shop.Game();
  m_Connections.push_back(
      game->eventListener.Connect([this](Game::ShopGame&, const Game::ShopGameEventArgs& e) {
        const auto id = e.EventId();
        // Money decides whether the button can be pressed, so a change of it redraws the section,
        // as does a prestige; other game events are ignored.
        if (inited && (id == Game::ShopGameEventId::MoneyChanged || id == Game::ShopGameEventId::Prestige))
          Refresh();
      }));
  Refresh();
  // Set after the first Refresh; until then the shop and game handlers above do nothing.
  inited = true;
}

// Redraws the whole section from the shop and also restarts the hold countdown. It runs for shop
// upgrades, finished research, money changes and prestige, so it must stay free of side effects on
// the shop.
void UI_ShopInfo_Upgrade::Refresh() {
  if (!_shop) return;
  const Game::Shop& shop = *_shop;
  const ShopData& record = shop.ShopData();
  _TextLevel->SetContent(fmt::format("Lv.{}", shop.Level()));
  // The cast comes before the division, as two integers would give 0 for any partial step: 3 of 10
  // steps fill 0.3 of the bar.
  _UpgradeProgress->SetValue(static_cast<float>(record.PowerStep()) / record.PowerStepLevelCount);
  _currentPrice->SetContent(shop.CommodityPrice().ToFormatString());
  _nextPrice->SetContent(shop.GetLevelCommodityPrice(shop.Level() + 1).ToFormatString());
  // The price is asked for by the level to be reached: at level 4 it is the price of level 5.
  const Money price = shop.GetUpgradePrice(shop.Level() + 1);
  _UpgradePrice->SetContent(price.ToFormatString());
  // A held button waits a full span again after each redraw, so a redraw following an upgrade
  // spaces out the repeated purchases.
  _upgradeTime = PressUpgradeTimeSpan;
  const int nextStyleLevel = ShopView::NextStyleLevel(shop);
  // A negative level means that no style follows, and the hint is then left blank.
  _TextDesc->SetContent(nextStyleLevel < 0 ? std::string()
                                           : GameEntry::Localization().GetString(
                                                 "shopinfo.upgrade.upgrade_tips2", nextStyleLevel));
  const bool hasNext = ShopView::HasNextStyle(shop);
  // While a style is still to come, its picture is teased as a silhouette; after the last one the
  // shop's present picture is shown in full colour.
  const std::string id = hasNext ? ShopView::NextStyleSpriteId(shop) : ShopView::SpriteId(shop);
  if (const Engine::Sprite* sprite = ShopView::Atlas().Find(id)) {
    _image->SetSprite(sprite);
    _image->SetTint(hasNext ? ShopSpriteColorHide : ShopSpriteColorShow);
  } else {
    FrameworkLog::Warning("[UI_ShopInfo_Upgrade]shop sprite not found:{0}", id);
  }
  // Uses the same price as the label, so the button is enabled exactly when the money covers the
  // amount shown.
  _btnUpgrade->SetInteractable(game && game->GetMoney() >= price);
  if (upgradeButtonState) upgradeButtonState->SetMoney(price);
}

// Starts a new press, so a purchase made during an earlier hold no longer suppresses the click.
void UI_ShopInfo_Upgrade::OnUpgradeButtonPointDown() {
  _IsPressed = true;
  m_BoughtWhileHeld = false;
}

// Leaves m_BoughtWhileHeld alone, because a click that follows the release still has to read it.
void UI_ShopInfo_Upgrade::OnUpgradeButtonPointUp() {
  _upgradeTime = PressUpgradeTimeSpan;
  _IsPressed = false;
}

// A short press buys one level here. If the hold has already bought some, the click that ends it
// must not buy another.
void UI_ShopInfo_Upgrade::OnUpgradeButtonClick() {
  if (!m_BoughtWhileHeld) Upgrade();
}

// Counts down while the button is held and then tries to buy. A refused purchase leaves the
// countdown at or below zero, so the next frame tries again unless a redraw has restarted it.
void UI_ShopInfo_Upgrade::OnFrame(float elapsed) {
  if (!_IsPressed) return;
  _upgradeTime -= elapsed;
  if (_upgradeTime <= 0 && Upgrade()) m_BoughtWhileHeld = true;
}

// Shared by the click and the hold. Returns whether the shop accepted the level-up; on a refusal
// no effect or sound is played.
bool UI_ShopInfo_Upgrade::Upgrade() {
  if (!_shop) return false;
  Game::Shop& shop = *_shop;
  // Read before the upgrade, as comparing it with the style afterwards is how a new look is
  // noticed.
  const int style = shop.Style();
  if (!shop.Upgrade(-1)) return false;
  // Read after the upgrade: a step count of 0 means that a new run of steps begins, and the bar's
  // animation plays for it.
  if (shop.ShopData().PowerStep() == 0 && progressAnimation) progressAnimation->Restart();
  if (_shopInfo) _shopInfo->PlayUpgradeEffect();
  SoundExtension::PlaySound(GameEntry::Sound(), SoundExtension::Type::upgrade);
  if (shop.Style() != style) {
    const std::string id = ShopView::SpriteId(shop);
    const Engine::Sprite* sprite = ShopView::Atlas().Find(id);
    if (sprite && _shopInfo) {
      _shopInfo->ShowUpgradeComplete(sprite);
    } else {
      FrameworkLog::Warning("[UI_ShopInfo_Upgrade]shop sprite not found:${0}", id);
    }
  }
  return true;
}

// Research section.

void UI_ShopInfo_Commodity::Declare(Engine::Fields& fields) {
  fields.Required("image", _image);
  fields.Required("currentValue", _currentValue);
  fields.Required("nextValue", _nextValue);
  fields.Required("currentAddition", _currentAddition);
  fields.Required("researchTime", _researchTime);
  fields.Required("upgradePrice", _upgradePrice);
  fields.Required("cardImage", _CardImage);
  fields.Required("starSprites", _starSprites);
  fields.Required("starImages", _starImages);
  fields.Required("coinText", _coinBtnText);
  fields.Required("makeTime", _textMakeTime);
  fields.Required("button", _btnUpgrade);
  fields.Required("objBtnUpgrade", _objBtnUpgrade);
  fields.Required("objResearchTime", _objResearchTime);
  fields.Required("objBtnVideo", _objBtnVideo);
  fields.Required("objBtnCoin", _objBtnCoin);
  fields.Required("objImgDone", _objImgDone);
  fields.Field("starTween", _startTweenAnimation);
  fields.Operation("Upgrade", this, &UI_ShopInfo_Commodity::Upgrade);
  fields.Operation("FinishUpgradeByCoin", this, &UI_ShopInfo_Commodity::FinishUpgradeByCoin);
  fields.Operation("PlayResearchRewardVideo", this, &UI_ShopInfo_Commodity::PlayResearchRewardVideo);
}

void UI_ShopInfo_Commodity::OnCreate() {
  // UpdateButtonState hides whatever is in this list and not wanted in the present state, so an
  // object that depends on the state must be listed here.
  stateObjects = {_objBtnCoin, _objImgDone, _objBtnVideo, _objBtnUpgrade, _objResearchTime};
  // Keeps the remaining time and the finishing price moving while research runs;
  // RefreshResearchState returns at once when none does.
  CallEvery(1, 1, [this] { RefreshResearchState(); });
}

// Subscribes before drawing, and the subscription reads _shop, so the shop has to be stored first.
void UI_ShopInfo_Commodity::SetShop(Game::Shop& shop) {
  _shop = &shop;
  Subscribe();
  Refresh();
}

void UI_ShopInfo_Commodity::OnEnable() {
  Subscribe();
  // The amounts may have changed while the section was hidden.
  UpdateStartButton();
  RefreshResearchState();
}

// Called by both SetShop and OnEnable, so it clears the old connections first; otherwise one
// signal would run its handler several times. Without a shop it leaves nothing connected.
void UI_ShopInfo_Commodity::Subscribe() {
  Unsubscribe();
  if (!_shop) return;
  m_Finished =
      _shop->Commodity().onUpgradeFinished.Connect([this](CommodityData& dish) { OnUpgradeFinished(dish); });
  if (Game::ShopGame* game = Game::ShopGame::CurrentGame) {
    // Money pays for starting research and coins for finishing it, so each signal updates only the
    // part it affects.
    m_Amounts.push_back(
        game->GetMoney().onValueChanged.Connect([this](const auto&, const auto&) { UpdateStartButton(); }));
    m_Amounts.push_back(
        game->GetCoin().onValueChanged.Connect([this](const auto&, const auto&) { RefreshResearchState(); }));
  }
}

void UI_ShopInfo_Commodity::Unsubscribe() {
  m_Finished = {};
  m_Amounts.clear();
}

void UI_ShopInfo_Commodity::Refresh() {
  if (!_shop) return;
  const Game::Shop& shop = *_shop;
  const CommodityData& dish = shop.Commodity();
  for (size_t i = 0; i < _starImages.size(); ++i) {
    if (_starImages[i] && _starSprites.size() == 2) {
      // Star i lights up from level i + 1: at level 3 the images 0, 1 and 2 take sprite 1 and the
      // rest sprite 0.
      _starImages[i]->SetSprite(_starSprites[dish.level >= static_cast<int>(i) + 1 ? 1 : 0]);
    }
  }
  if (dish.Config()) {
    if (const Engine::Sprite* sprite = ShopView::Atlas().Find(dish.Config()->SpriteId1())) {
      _image->SetSprite(sprite);
      _image->SetNativeSize();
    } else {
      FrameworkLog::Warning("[UI_ShopInfo_Commodity]dish sprite not found:{0}", dish.Config()->SpriteId1());
    }
  }
  _currentValue->SetContent(ShopView::BaseCommodityPrice(shop).ToFormatString());
  _nextValue->SetContent(ShopView::BaseCommodityPriceNextLevel(shop).ToFormatString());
  // A dish without a card, or a card whose picture is not in the atlas, leaves the card image as
  // it was.
  if (const CardData* card = GameEntry::Card().GetCardByCommodityId(dish.CommodityId())) {
    if (const Engine::Sprite* sprite = ShopView::Atlas().Find(card->SpriteId()))
      _CardImage->SetSprite(sprite);
  }
  _currentAddition->SetContent(Framework::Format("X{0:P0}", shop.CardCommodityPriceAdditionRate()));
  _upgradePrice->SetContent(dish.UpgradeCost().ToFormatString());
  _textMakeTime->SetContent(
      GameEntry::Localization().GetString("shopinfo.commodity.make_time", dish.MakeTime()));
  UpdateButtonState();
}

// Sorts the dish into one of three states: fully researched, researching or ready to research. It
// picks the objects for that state, hides the others and then fills in the texts the state needs.
void UI_ShopInfo_Commodity::UpdateButtonState() {
  if (!_shop) return;
  const CommodityData& dish = _shop->Commodity();
  std::vector<Engine::Handle<Engine::SceneObject>> shown;
  // Checked first, so that a dish at its maximum shows only the done mark.
  if (dish.IsMax()) {
    shown = {_objImgDone};
  } else if (dish.Upgrading()) {
    shown = {_objBtnCoin, _objBtnVideo, _objResearchTime};
  } else {
    shown = {_objResearchTime, _objBtnUpgrade};
  }
  for (const auto& object : stateObjects) {
    Show(object, std::ranges::find(shown, object) != shown.end());
  }
  // A finished dish has neither a time nor a button left to update.
  if (dish.IsMax()) return;
  if (dish.Upgrading()) {
    RefreshResearchState();
    return;
  }
  UpdateStartButton();
  // Before the start this label gives the full duration of the research; while it runs,
  // RefreshResearchState writes the time left into the same label.
  _researchTime->SetContent(TimeSpanExtension::TimeFormat(dish.UpgradeTime(), true));
}

void UI_ShopInfo_Commodity::UpdateStartButton() {
  if (!_shop) return;
  const CommodityData& dish = _shop->Commodity();
  // Money changes reach this in every state, while the button is only on show when research can
  // start.
  if (dish.IsMax() || dish.Upgrading()) return;
  const Game::ShopGame* game = Game::ShopGame::CurrentGame;
  _btnUpgrade->SetInteractable(game && game->GetMoney() >= dish.UpgradeCost());
}

// Run by the tick, by coin changes and when the section is enabled, so it has to cope with no shop
// and with a dish that is not being researched.
void UI_ShopInfo_Commodity::RefreshResearchState() {
  if (!_shop || !_shop->Commodity().Upgrading()) return;
  const CommodityData& dish = _shop->Commodity();
  _researchTime->SetContent(TimeSpanExtension::TimeFormat(dish.GetUpgradeLeftTime(), false));
  // Asked anew each time, so that the label and the check for enough coins use the same figure.
  const int cost = dish.FinishUpgradeCoin();
  _coinBtnText->SetContent(GameEntry::Localization().GetString("shopinfo.commodity.research_text2", cost));
  if (auto* button = _objBtnCoin->Get<Engine::Button>()) button->SetInteractable(EnoughCoin(cost));
}

void UI_ShopInfo_Commodity::Upgrade() {
  if (!_shop) return;
  const bool started = _shop->UpgradeCommodity();
  // Runs whether or not the research started, so that the buttons match the dish's actual state.
  UpdateButtonState();
  // A research that the island refused is not reported as begun.
  if (started) GameEntry::AnalysisManager().Event(AnalysisEventCommodityLevelUp(_shop->Commodity()));
}

// Redraws nothing itself; this section learns of finished research through onUpgradeFinished.
void UI_ShopInfo_Commodity::FinishUpgradeByCoin() {
  if (_shop) _shop->FinishCommodityUpgradeByCoin();
}

void UI_ShopInfo_Commodity::PlayResearchRewardVideo() {
  // Reported when the video is asked for, whether or not it ends in a reward.
  GameEntry::AnalysisManager().Event(AnalysisEventAd(std::string(Constant::Analysis::AdLabelResearch)));
  GameEntry::Advertisement().PlayRewardVideo(
      [self = Engine::Handle<UI_ShopInfo_Commodity>(this)](bool rewarded) {
        if (rewarded && self && self->_shop) self->_shop->Commodity().SpeedUpTime();
      });
}

// Plays the star animation for the level just reached, or redraws at once when it cannot be
// played.
void UI_ShopInfo_Commodity::OnUpgradeFinished(CommodityData& dish) {
  // The level has already been raised here: reaching level 3 lights the star at index 2.
  const int star = dish.level - 1;
  // A section that is not running skips the animation and only brings its contents up to date.
  if (!IsRunning()) return Refresh();
  if (!_startTweenAnimation || star < 0 || star >= static_cast<int>(_starImages.size()) ||
      !_starImages[star]) {
    FrameworkLog::Error("[UI_ShopInfo_Commodity]CommodityDataOnOnUpgradeFinished commodityId:{0} level:{1}\n",
                        dish.CommodityId(), dish.level);
    return Refresh();
  }
  StartRoutine(FlyStar(star));
}

// Drops an enlarged star onto its place in the row and only then redraws. The caller has already
// checked the index, the star image and the flying object.
Engine::Routine UI_ShopInfo_Commodity::FlyStar(int starIndex) {
  Engine::SceneObject& flyer = _startTweenAnimation->Object();
  flyer.SetActive(true);
  flyer.SetPosition(_starImages[starIndex]->Object().Position());
  // Starts at four times the size and shrinks to normal in place.
  flyer.SetLocalScale({4, 4, 1});
  Engine::ScaleTo(flyer, Engine::Vec3{1, 1, 1}, 0.8f).SetEase(Engine::Ease::InBack);
  // Must last as long as the tween above, so that the star in the row lights up when the flying
  // one lands.
  co_await Engine::Seconds(0.8f);
  Refresh();
  flyer.SetActive(false);
}

// Card section.

void UI_ShopInfo_Card_Content_Unlocked::Declare(Engine::Fields& fields) {
  fields.Required("card", _card);
  fields.Required("imgCardName", _TextImgCardName);
  fields.Required("level", _TextLevel);
  fields.Required("cardName", _TextCardName);
  fields.Required("cardDesc", _TextCardDesc);
  fields.Required("progress", _UpgradeProgress);
  fields.Required("progressText", _TextUpgradeProgress);
}

void UI_ShopInfo_Card_Content_Unlocked::SetCard(const CardData& card) {
  if (const Engine::Sprite* sprite = ShopView::Atlas().Find(card.SpriteId())) _card->SetSprite(sprite);
  _TextImgCardName->SetContent(card.Title());
  _TextCardName->SetContent(card.Title());
  _TextLevel->SetContent(fmt::format("Lv.{}", card.Level()));
  _TextCardDesc->SetContent(card.Desc());
  const int need = card.UpgradeCardNum();
  // With 3 of 10 cards the bar stands at 0.3. When no cards are needed it is full, which also
  // avoids dividing by zero.
  _UpgradeProgress->SetValue(need > 0 ? static_cast<float>(card.LevelCardNum()) / need : 1.0f);
  _TextUpgradeProgress->SetContent(fmt::format("{}/{}", card.LevelCardNum(), need));
}

void UI_ShopInfo_Card::Declare(Engine::Fields& fields) {
  fields.Required("locked", _ContentLocked);
  fields.Required("unlocked", _ContentUnlocked);
  fields.Required("objBtnUpgrade", _objBtnUpgrade);
  fields.Required("objBtnDraw", _objBtnDraw);
  fields.Required("reminder", objReminder);
  fields.Operation("UpgradeCard", this, &UI_ShopInfo_Card::UpgradeCard);
  fields.Operation("OpenDrawCard", this, &UI_ShopInfo_Card::OpenDrawCard);
}

// Starts the reminder tick for the first showing; OnEnable takes over for later ones.
void UI_ShopInfo_Card::OnStart() {
  m_Started = true;
  m_Reminder = CallEvery(1, 1, [this] { UpdateTreasureBoxReminder(); });
}

void UI_ShopInfo_Card::OnEnable() {
  // Before OnStart has run this does nothing, so the first showing does not get a second tick
  // beside the one from OnStart.
  if (m_Started) m_Reminder = CallEvery(1, 1, [this] { UpdateTreasureBoxReminder(); });
}

void UI_ShopInfo_Card::OnDisable() {
  // Ends the tick that OnStart or OnEnable began, so that switching the section on and off does
  // not gather ticks.
  m_Reminder.Stop();
}

// The card is found through the shop's dish and may be missing; Refresh then treats it as locked.
void UI_ShopInfo_Card::SetShop(Game::Shop& shop) {
  _shop = &shop;
  _card = GameEntry::Card().GetCardByCommodityId(shop.Commodity().CommodityId());
  Refresh();
}

void UI_ShopInfo_Card::Refresh() {
  const bool unlocked = _card && _card->Unlocked();
  // Filled in before the unlocked part is switched on, so that it never appears with the former
  // shop's card.
  if (_card) _ContentUnlocked->SetCard(*_card);
  _ContentLocked->Object().SetActive(!unlocked);
  _ContentUnlocked->Object().SetActive(unlocked);
  const bool canUpgrade = _card && _card->CanUpgrade();
  Show(_objBtnUpgrade, canUpgrade);
  // One of the two buttons is on show at a time: upgrading if the card allows it, drawing cards
  // otherwise, also when there is no card.
  Show(_objBtnDraw, !canUpgrade);
  if (!canUpgrade) UpdateTreasureBoxReminder();
}

// The reminder is only worked out while the draw button is on. It lights up when the free box's
// interval has been reached or at least one box is in stock.
void UI_ShopInfo_Card::UpdateTreasureBoxReminder() {
  if (!_objBtnDraw || !_objBtnDraw->Active()) return;
  const ShopComponent& boxes = GameEntry::Shop();
  const IntervalCounter* free = boxes.FreeTreasureBox();
  Show(objReminder, (free && free->Reach()) || boxes.TreasureBoxCount() > 0);
}

void UI_ShopInfo_Card::UpgradeCard() {
  // Checked again at the press, as the card may have changed since the button was last drawn.
  if (!_card || !_card->CanUpgrade()) return;
  GameEntry::Card().UpgradeCard(_card->CardId());
  Refresh();
}

void UI_ShopInfo_Card::OpenDrawCard() {
  if (UILogic()) GameEntry::UI().CloseUIForm(*UILogic());
  // With no function set in drawCardArgument, the card screen opens with an empty argument.
  GameEntry::UI().OpenUIForm(CardFormAsset, "UIGroup", drawCardArgument ? drawCardArgument() : std::any{});
  GameEntry::AnalysisManager().Event(AnalysisEventButtonClick("get_card"));
}

// Store keeper section.

void UI_ShopInfo_StoreKeeper::Declare(Engine::Fields& fields) {
  fields.Required("objLocked", _objLocked);
  fields.Required("objUnlocked", _objUnlocked);
  fields.Required("avatar", avatar);
  fields.Required("level", _textLevel);
  fields.Required("name", _textName);
  fields.Required("current", _textCurrent);
  fields.Required("next", _textNext);
  fields.Required("button", _btnUpgrade);
  fields.Required("buttonText", _textUpgradeBtn);
  fields.Required("favCommodity", imgFavCommodity);
  fields.Field("favAddition", textFavAddition);
  fields.Required("upgradeCost", _textUpgradeCost);
  fields.Required("tween", _tweenAnimation);
  fields.Required("shopInfo", uiShopInfo);
  fields.Operation("Upgrade", this, &UI_ShopInfo_StoreKeeper::Upgrade);
}

void UI_ShopInfo_StoreKeeper::SetShop(Game::Shop& shop) {
  m_Shop = &shop;
  // May find no keeper for the shop; Refresh then hides both halves of the section.
  m_MagicStoreKeeper = GameEntry::MagicStoreKeeper().GetStoreKeeperByShopIndex(shop.shopIndex(), 1);
  Subscribe();
  Refresh();
}

void UI_ShopInfo_StoreKeeper::OnEnable() {
  Subscribe();
  // The gold bars may have changed while the section was hidden.
  if (m_MagicStoreKeeper) RefreshButton(*m_MagicStoreKeeper);
}

// Replaces the former connection, so calling it from both SetShop and OnEnable leaves just one.
// The handler looks up the keeper when it runs and so follows the page without being reconnected.
void UI_ShopInfo_StoreKeeper::Subscribe() {
  m_Coins = {};
  if (Game::ShopGame* game = Game::ShopGame::CurrentGame) {
    m_Coins = game->GetCoin().onValueChanged.Connect([this](const auto&, const auto&) {
      if (m_MagicStoreKeeper) RefreshButton(*m_MagicStoreKeeper);
    });
  }
}

// Null when the keeper has no character record or the atlas lacks its picture.
const Engine::Sprite* UI_ShopInfo_StoreKeeper::Avatar(const MagicStoreKeeperData& keeper) const {
  return keeper.Charactor() ? ShopView::Atlas().Find(keeper.Charactor()->SpriteId()) : nullptr;
}

void UI_ShopInfo_StoreKeeper::Refresh() {
  if (!m_MagicStoreKeeper) {
    Show(_objLocked, false);
    Show(_objUnlocked, false);
    return;
  }
  const MagicStoreKeeperData& keeper = *m_MagicStoreKeeper;
  const DRCharactor* charactor = keeper.Charactor();
  FrameworkLog::Error("charactor:{0} {1}", charactor ? charactor->Id() : 0,
                      charactor ? charactor->SpriteId() : std::string());
  // The level, name and bonus texts are filled in only for an unlocked keeper; a locked one needs
  // just the button's text and price.
  if (keeper.Unlocked()) {
    RefreshUnlocked(keeper);
    _textUpgradeBtn->SetContent(GameEntry::Localization().GetString("shopinfo.levelup"));
  } else {
    _textUpgradeBtn->SetContent(GameEntry::Localization().GetString("shopinfo.unlock"));
  }
  // Unlocking and upgrading share one button, so its price is refreshed in both states.
  RefreshButton(keeper);
  Show(_objUnlocked, keeper.Unlocked());
  Show(_objLocked, !keeper.Unlocked());
}

void UI_ShopInfo_StoreKeeper::RefreshUnlocked(const MagicStoreKeeperData& keeper) {
  // Without a picture the former avatar stays.
  if (const Engine::Sprite* sprite = Avatar(keeper)) avatar->SetSprite(sprite);
  _textLevel->SetContent(fmt::format("Lv.{}", keeper.Level()));
  _textName->SetContent(keeper.Name());
  if (const DRCommodity* dish = keeper.FavoriteCommodity()) {
    if (const Engine::Sprite* sprite = ShopView::Atlas().Find(dish->SpriteId2()))
      imgFavCommodity->SetSprite(sprite);
  }
  // The present and the next bonus are written as factors, for example "X1.5" and "X2".
  _textCurrent->SetContent(ShopView::Times(keeper.CommodityAddition()));
  _textNext->SetContent(ShopView::Times(keeper.CommodityAdditionNext()));
}

// Kept apart from Refresh so that a change of coins updates only the price and the button, not the
// whole section.
void UI_ShopInfo_StoreKeeper::RefreshButton(const MagicStoreKeeperData& keeper) {
  _textUpgradeCost->SetContent(Framework::Format("X{0}", keeper.UpgradeCost()));
  _btnUpgrade->SetInteractable(EnoughCoin(keeper.UpgradeCost()));
}

// Unlocks a locked keeper or raises an unlocked one by way of the game. If the game refuses, it
// returns before the redraw, the animation and the analytics event.
void UI_ShopInfo_StoreKeeper::Upgrade() {
  Game::ShopGame* game = Game::ShopGame::CurrentGame;
  if (!m_MagicStoreKeeper || !game) return;
  // Holds this keeper through the animation, so the popup shows the one that was unlocked even if
  // the page has changed meanwhile.
  const std::shared_ptr<MagicStoreKeeperData> keeper = m_MagicStoreKeeper;
  if (!keeper->Unlocked()) {
    if (!game->UnlockMagicStoreKeeper(keeper->Id())) return;
    // Connected before Restart below, and only for an unlock, so that the popup appears once the
    // animation has ended.
    m_TweenDone = _tweenAnimation->Completed.Connect([this, keeper] {
      // Serves one completion only. Later upgrades restart the same animation and would otherwise
      // bring the unlock popup back.
      m_TweenDone = {};
      if (uiShopInfo) uiShopInfo->ShowUnlockStoreKeeper(*keeper, Avatar(*keeper));
    });
  } else if (!game->UpgradeMagicStoreKeeper(keeper->Id())) {
    return;
  }
  Refresh();
  _tweenAnimation->Restart();
  GameEntry::AnalysisManager().Event(AnalysisEventStoreKeeper(*keeper));
}

}  // namespace Halvora::UI
