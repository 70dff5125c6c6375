/*
 * Runs the card collection and the treasure boxes. InitCard sorts the cards and builds one list
 * item for each, and cardList and list then run in parallel, so index k means the same card in
 * both. Each box button checks CanDraw before anything is paid, then OpenDraw picks and records
 * the cards and opens the draw screen. OnUpdate keeps the countdown and the owned-box buttons
 * current.
 */
#include "ui/rewards/card/UI_Card.h"

#include "foundation/amounts/Coin.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/time/TimeSpanExtension.h"
#include "foundation/util/ListExtension.h"
#include "foundation/util/UtilsColor.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/form/FormManager.h"
#include "progression/cards/CardComponent.h"
#include "progression/rewards/IslandComponent.h"
#include "progression/rewards/ShopComponent.h"
#include "simulation/game/ShopGame.h"
#include "ui/core/components/UIButtonTabController.h"
#include "ui/main/FormChildren.h"
#include "ui/rewards/card/UI_DrawCard.h"

using Halvora::CardData;
using Halvora::Game::ShopGame;

namespace {

const Engine::Sprite* CardSprite(std::string_view name) {
  return Engine::SpriteAtlas::Load(Engine::SpriteAtlas::Shared).Find(name);
}

// Null when either the child or the component is absent, so callers can skip parts that a template
// lacks.
template <class T>
T* Part(Engine::SceneObject& item, std::string_view path) {
  Engine::SceneObject* found = item.Find(path);
  return found ? found->Get<T>() : nullptr;
}

void Show(Engine::SceneObject& item, std::string_view path, bool shown) {
  if (Engine::SceneObject* found = item.Find(path)) found->SetActive(shown);
}

// Compares calendar dates, not a span of 24 hours: 23:59 and 00:01 two minutes later are different
// days.
bool SameDay(Engine::DateTime a, Engine::DateTime b) {
  return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

}  // namespace

void UI_Card::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Required("itemTemplate", _itemTemplate);
  fields.Required("Text_jintiao", Text_jintiao);
  fields.Required("Text_money", Text_money);
  fields.Required("transformContent", _transformContent);
  fields.Required("tabController", _tabController);
  fields.Required("contentCardList", _contentCardList);
  fields.Required("contentBoxList", _contentBoxList);
  fields.Required("buttonFreeTreasureBox", _buttonFreeTreasureBox);
  fields.Required("textFreeTreasureBoxCountDown", _textFreeTreasureBoxCountDown);
  fields.Required("buttonCoinTreasureBox", _buttonCoinTreasureBox);
  fields.Required("buttonMoneyTreasureBox", _buttonMoneyTreasureBox);
  fields.Required("objCoinButton", _objCoinButton);
  fields.Required("objBoxOpenButton", _objBoxOpenButton);
  fields.Required("textBoxCount", _textBoxCount);
  fields.Operation("OpenFreeBox", this, &UI_Card::OpenFreeBox);
  fields.Operation("OpenBox", this, &UI_Card::OpenBox);
  fields.Operation("OpenJintiaoBox", this, &UI_Card::OpenJintiaoBox);
  fields.Operation("OpenMoneyBox", this, &UI_Card::OpenMoneyBox);
  fields.Operation("UPgradeCard", this, &UI_Card::UPgradeCard);
}

void UI_CardComponent::OnInit(const Framework::UserData& userData) {
  UGui::OnInit(userData);
  FormChildren(Object()).Object("SafeArea/btn_updown", icon_updown);
}

void UI_Card::OnInit(const Framework::UserData& userData) {
  inst = this;
  UI_CardComponent::OnInit(userData);
  Text_jintiao->SetContent("X" + std::to_string(JintiaoBoxPrice));
  // Connected before OnOpen runs, because selecting a tab there relies on this handler to switch
  // the contents.
  m_Nav = _tabController->OnNav.Connect([this](Engine::Button& button) { TabControllerOnNav(button); });
}

void UI_Card::OnDestroy() {
  if (inst == this) inst = nullptr;
}

void UI_Card::OnOpen(const Framework::UserData& userData) {
  // The list is built before a tab is selected, since the tab handler rebuilds it only once
  // m_CardInited is set.
  InitCard();
  RefreshFreeBox();
  RefreshOwnedBox();
  _refreshCounter = 0;
  // Only a Data argument picks a tab; any other argument leaves the selection alone.
  if (const auto* data = Framework::As<Data>(userData))
    _tabController->SelectButton(static_cast<int>(data->tabId));
}

// Tells the tabs apart by the names of their button objects, so renaming those in the prefab
// breaks the switch. The scroll hint is hidden here, and ShowScrollHint brings it back on a later
// frame if the card list needs it.
void UI_Card::TabControllerOnNav(Engine::Button& button) {
  const std::string& name = button.Object().Name();
  if (icon_updown) icon_updown->SetActive(false);
  if (name == "Card") {
    // Boxes opened on the other tab may have added cards, so the list is built afresh.
    if (m_CardInited) InitCard();
    _contentCardList->SetActive(true);
    _contentBoxList->SetActive(false);
  } else if (name == "TreasureBox") {
    _contentCardList->SetActive(false);
    _contentBoxList->SetActive(true);
  }
}

// Puts unlocked cards before locked ones, each group by falling rarity; unlocked cards of equal
// rarity go by earliest unlock time. The result points into the given span, whose storage must
// stay in place as long as the pointers are used.
std::vector<const CardData*> UI_Card::SortCards(std::span<const CardData> cards) {
  std::vector<const CardData*> unlocked, locked;
  for (const CardData& card : cards) (card.Unlocked() ? unlocked : locked).push_back(&card);
  // This exchange sort is not stable. Locked cards A, B, C with rarities 1, 1, 2 come out as C, B,
  // A, because C trades places with A; a stable sort would give C, A, B and change the order on
  // screen.
  const auto exchangeSort = [](std::vector<const CardData*>& part, bool byTime) {
    for (size_t i = 0; i < part.size(); ++i) {
      for (size_t j = i + 1; j < part.size(); ++j) {
        if (part[i]->Rare() < part[j]->Rare()) {
          std::swap(part[i], part[j]);
        } else if (byTime && part[i]->Rare() == part[j]->Rare() &&
                   part[i]->Unlocktime() > part[j]->Unlocktime()) {
          std::swap(part[i], part[j]);
        }
      }
    }
  };
  exchangeSort(unlocked, true);
  exchangeSort(locked, false);
  unlocked.insert(unlocked.end(), locked.begin(), locked.end());
  return unlocked;
}

void UI_Card::InitCard() {
  cardList = SortCards(GameEntry::Card().GetCardList());
  std::vector<int> ids;
  for (const CardData* card : cardList) ids.push_back(card->CardId());
  list = Halvora::ListExtension::SetScrollViewData(ids, *_transformContent, *_itemTemplate);
  RefreshMoneyBox();
  // Both sprites are set whatever the card's state, as RenderItem only chooses between them. The
  // back depends on rarity: 3 gives icon_card_beimian3.
  for (size_t k = 0; k < list.size(); ++k) {
    const CardData& card = *cardList[k];
    if (auto* face = Part<Engine::Image>(*list[k], "Unlock")) face->SetSprite(CardSprite(card.SpriteId()));
    if (auto* back = Part<Engine::Image>(*list[k], "Lock")) {
      back->SetSprite(CardSprite("icon_card_beimian" + std::to_string(card.Rare())));
    }
    RenderItem(*list[k], card);
  }
  m_CardInited = true;
}

// Repaints one item from its card and can be called again after a change. A locked card needs only
// its back, so the rest is skipped.
void UI_Card::RenderItem(Engine::SceneObject& item, const CardData& card) {
  Show(item, "Unlock", card.Unlocked());
  Show(item, "Lock", !card.Unlocked());
  if (!card.Unlocked()) return;
  const Engine::Color color = Halvora::UtilsColor::GetColor(RareColor.at(card.Rare()));
  if (auto* level = Part<Engine::Text>(item, "Unlock/level")) {
    level->SetContent(std::to_string(card.Level()));
    level->SetTint(color);
  }
  if (auto* desc = Part<Engine::Text>(item, "Unlock/desc")) {
    desc->SetContent(card.Desc());
    desc->SetTint(color);
  }
  // The upgrade mark and button share their place in the logic with the progress bar: one or the
  // other is shown, never both.
  Show(item, "Unlock/up", card.CanUpgrade());
  Show(item, "Unlock/btn_Upgrade", card.CanUpgrade());
  Show(item, "Unlock/Slider", !card.CanUpgrade());
  if (!card.CanUpgrade()) {
    if (auto* slider = Part<Engine::Slider>(item, "Unlock/Slider")) {
      // Cast before dividing, since whole numbers would give 0 for any partial progress; 3 copies
      // of 10 give 0.3 and the text 3/10.
      slider->SetValue(static_cast<float>(card.LevelCardNum()) / static_cast<float>(card.UpgradeCardNum()));
    }
    if (auto* count = Part<Engine::Text>(item, "Unlock/Slider/Text")) {
      count->SetContent(std::to_string(card.LevelCardNum()) + "/" + std::to_string(card.UpgradeCardNum()));
    }
  }
  Show(item, "Unlock/new", SameDay(card.Unlocktime(), Engine::DateTime::Now()));
}

// The button works only when the counter is due. With no counter it stays off, although the text
// reads 00:00:00 as it does for a due box.
void UI_Card::RefreshFreeBox() {
  const auto* counter = GameEntry::Shop().FreeTreasureBox();
  const bool due = counter && counter->Reach();
  _buttonFreeTreasureBox->SetInteractable(due);
  _textFreeTreasureBoxCountDown->SetContent(
      due || !counter ? "00:00:00" : Halvora::TimeSpanExtension::TimeFormat(counter->NextTime(), false));
}

// Owned boxes take precedence: the gold-bar button appears only when none is left.
void UI_Card::RefreshOwnedBox() {
  const int count = GameEntry::Shop().TreasureBoxCount();
  _objCoinButton->SetActive(count <= 0);
  _objBoxOpenButton->SetActive(count > 0);
  if (count <= 0) {
    const ShopGame* game = ShopGame::CurrentGame;
    // For whole gold bars this means at least the price.
    _buttonCoinTreasureBox->SetInteractable(game && game->GetCoin().Value() > JintiaoBoxPrice - 1);
  } else {
    _textBoxCount->SetContent("X" + std::to_string(count));
  }
}

void UI_Card::RefreshMoneyBox() {
  const ShopGame* game = ShopGame::CurrentGame;
  // With no game running, island 1 supplies a price to show, while the button below stays off.
  const Halvora::Money price = GameEntry::Island().GetMoneyBoxById(game ? game->IslandId() : 1);
  Text_money->SetContent("X" + price.ToFormatString());
  _buttonMoneyTreasureBox->SetInteractable(game && !(game->GetMoney() < price));
}

// Shows the hint while the content reaches more than one unit below its parent. With the parent's
// lower edge at 100, content ending at 98 shows it and content ending at 99.5 does not, so
// rounding cannot make it appear.
void UI_Card::ShowScrollHint() {
  if (!icon_updown || !_transformContent || !_contentCardList->Active()) return;
  const Engine::SceneObject* view = _transformContent->Parent();
  constexpr float Slack = 1;
  icon_updown->SetActive(view && _transformContent->ScreenRect().min.y < view->ScreenRect().min.y - Slack);
}

void UI_Card::OnUpdate(float elapseSeconds, float) {
  ShowScrollHint();
  _refreshCounter += elapseSeconds;
  // The scroll hint follows every frame, but the box texts and buttons need refreshing only about
  // once a second.
  if (_refreshCounter < 1) return;
  _refreshCounter = 0;
  RefreshFreeBox();
  RefreshOwnedBox();
}

// False while a draw screen is loading or open, which stops a second tap from paying for another
// draw. Prepare comes last and is reached only when neither is the case.
bool UI_Card::CanDraw() const {
  return !UI->IsLoadingUIForm(UI_DrawCard::AssetPath) && !UI->HasUIForm(UI_DrawCard::AssetPath) &&
         UI->Prepare(UI_DrawCard::AssetPath, "UIGroup");
}

void UI_Card::OpenFreeBox() {
  const auto* counter = GameEntry::Shop().FreeTreasureBox();
  if (CanDraw() && counter && counter->Reach()) OpenDraw(true);
}

void UI_Card::OpenBox() {
  const int count = GameEntry::Shop().TreasureBoxCount();
  if (!CanDraw() || count <= 0) return;
  // The box is taken off before the draw. With the last one, count goes from 1 to 0 and the
  // refresh swaps in the gold-bar button.
  GameEntry::Shop().SetTreasureBoxCount(count - 1);
  RefreshOwnedBox();
  OpenDraw(false);
}

void UI_Card::OpenJintiaoBox() {
  ShopGame* game = ShopGame::CurrentGame;
  // The order matters: UseCoin charges, so it must come after the tests that can still refuse the
  // draw.
  if (CanDraw() && game && game->UseCoin(JintiaoBoxPrice)) {
    RefreshOwnedBox();
    OpenDraw(false);
  }
}

void UI_Card::OpenMoneyBox() {
  ShopGame* game = ShopGame::CurrentGame;
  if (!CanDraw() || !game) return;
  const Halvora::Money price = GameEntry::Island().GetMoneyBoxById(game->IslandId());
  if (!game->UseMoney(price)) return;
  // Raised only after the old price has been paid; the refresh then shows the price of the next
  // box.
  GameEntry::Island().IncreaseBoxMoney(game->IslandId());
  RefreshMoneyBox();
  OpenDraw(false);
}

// Picks three cards and records them before the screen opens, so the draw does not depend on the
// screen being played through; granted tells the screen so. A free draw is recorded through
// FetchTreasureBox, the others by adding one copy per card, so a card drawn twice counts twice.
void UI_Card::OpenDraw(bool isFree) {
  UI_DrawCard::UIDrawCardDto draw{
      .cards = GameEntry::Card().GetRandomCard(3), .IsFree = isFree, .granted = true};
  if (isFree) {
    GameEntry::Shop().FetchTreasureBox(draw.cards);
  } else {
    for (const CardData& card : draw.cards) GameEntry::Card().AddCard(card.CardId(), 1);
  }
  GameEntry::RecordsChanged();
  // draw is moved from here, so its cards must have been recorded before this line.
  UI->OpenUIForm(UI_DrawCard::AssetPath, "UIGroup", std::move(draw));
}

// Finds the card whose id, written as text, is the item's name, then upgrades it and repaints that
// item alone. The list keeps its order, which does not depend on level.
void UI_Card::UPgradeCard(Engine::SceneObject& item) {
  for (size_t k = 0; k < cardList.size() && k < list.size(); ++k) {
    if (std::to_string(cardList[k]->CardId()) != item.Name()) continue;
    GameEntry::Card().UpgradeCard(cardList[k]->CardId());
    RenderItem(*list[k], *cardList[k]);
  }
}
