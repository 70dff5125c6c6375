/*
 * Runs the card draw from the chest's entrance to the granting of the cards. OnOpen resets
 * everything a previous draw left behind, and CanClickBaoXiang then arms the chest. The first tap
 * to reach Close after that starts Deal, and a later one turns the cards through TurnCard. GetStep
 * ends the draw through CloseUI once the cards are face up. The steps are kept in order by
 * canTurn, whose entries are 0 for ready to turn, 2 for turning and 1 for locked or finished.
 */
#include "ui/rewards/card/UI_DrawCard.h"

#include "foundation/startup/GameEntry.h"
#include "foundation/util/UtilsColor.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/tween/TweenAnimation.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/RawImage.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/form/FormManager.h"
#include "progression/cards/CardComponent.h"
#include "progression/rewards/ShopComponent.h"
#include "ui/core/flights/Confetti.h"
#include "ui/core/previews/Previews.h"
#include "ui/main/FormChildren.h"
#include "ui/rewards/card/UI_Card.h"

namespace {

const Engine::Sprite* Sprite(std::string_view name) {
  return Engine::SpriteAtlas::Load(Engine::SpriteAtlas::Shared).Find(name);
}

/// Far from the island and from the other previews.
constexpr Engine::Vec3 BaoxiangPlace{-4000, 0, 0};

}  // namespace

void UI_DrawCard::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Field("BoxTime", BoxTime);
  fields.Field("TurnTime", TurnTime);
  fields.Operation("CanClickBaoXiang", this, &UI_DrawCard::CanClickBaoXiang);
  fields.Operation("Close", this, &UI_DrawCard::Close);
  fields.Operation("OnCloseComplete", this, &UI_DrawCard::OnCloseComplete);
}

void UI_DrawCardComponent::OnInit(const Framework::UserData& userData) {
  UGui::OnInit(userData);
  const FormChildren find(Object());
  find.Get("SafeArea/shadow/baoxiang", baoxiang);
  find.Object("SafeArea/shadow/Eff_caidai", Eff_caidai);
  find.Object("SafeArea/shadow/box", box);
  find.Get("SafeArea/shadow/Tips", Tips);
  for (int k = 0; k < 3; ++k) find.Object("SafeArea/shadow/box/card" + std::to_string(k + 1), cards[k]);
}

void UI_DrawCard::OnInit(const Framework::UserData& userData) {
  UI_DrawCardComponent::OnInit(userData);
  // The resting positions are read before any card starts to bob, since OnOpen and the bobbing
  // both work from them.
  for (int k = 0; k < 3; ++k) cardPos[k] = cards[k]->LocalPosition();
  StartRoutine(LoadBaoxiang());
}

// The chest stands in the world, away from the form, and Init ties it to the form's raw image. Its
// handle can be empty, so each use of it is checked.
Engine::Routine UI_DrawCard::LoadBaoxiang() {
  Engine::SceneObject& chest =
      Engine::Templates::Current().Instantiate(BaoxiangAsset, Engine::World::Current().Root());
  chest.SetPosition(BaoxiangPlace);
  uIBaoxiang = chest.Get<UIBaoxiang>();
  if (uIBaoxiang && baoxiang) uIBaoxiang->Init(*baoxiang);
  co_await Engine::FixedStep();
}

void UI_DrawCard::OnOpen(const Framework::UserData& userData) {
  if (const auto* dto = Framework::As<UIDrawCardDto>(userData)) dataDto = *dto;
  // An empty list makes TurnCard refuse every card until Deal fills it.
  canTurn.clear();
  isGet = ClickBaoxiang = IsClose = false;
  Tips->SetContent("");
  box->SetLocalScale(Engine::Vec3(0));
  for (int k = 0; k < 3; ++k) {
    // The bobbing loops forever, so it has to be killed before the card is put back, or it would
    // go on moving it.
    move[k].Kill();
    cards[k]->SetLocalPosition(cardPos[k]);
    cards[k]->SetLocalScale(Engine::Vec3(1));
    cards[k]->SetLocalRotation(Engine::Euler(Engine::Vec3(0)));
  }
  baoxiang->Object().SetActive(true);
  // The chest was put away at the end of the last draw.
  if (uIBaoxiang) uIBaoxiang->Object().SetActive(true);
  if (auto* entering = baoxiang->Object().Get<Engine::TweenAnimation>()) entering->Restart();
}

void UI_DrawCard::CanClickBaoXiang() {
  Tips->SetContent(GameEntry::Localization().GetString("drawcard.text1"));
  ClickBaoxiang = true;
  if (uIBaoxiang) uIBaoxiang->Object().SetActive(true);
}

// One tap handler serves both stages. On the tap that opens the chest, canTurn is still empty, so
// the loop below turns nothing.
void UI_DrawCard::Close() {
  if (ClickBaoxiang) {
    Tips->SetContent("");
    ClickBaoxiang = false;
    StartRoutine(Deal());
    if (uIBaoxiang) uIBaoxiang->SetBaoxiangOpen();
  }
  for (int k = 0; k < 3; ++k) TurnCard(k);
}

// A draw of fewer than three cards leaves the surplus places untouched. The back depends on
// rarity, so rarity 2 uses "icon_card_beimian2". RareColor has three entries and at() throws for a
// rarity outside 0 to 2.
void UI_DrawCard::ShowCard(int k, bool face) {
  if (k >= static_cast<int>(dataDto.cards.size())) return;
  const Halvora::CardData& card = dataDto.cards[k];
  if (auto* image = cards[k]->Get<Engine::Image>()) {
    image->SetSprite(Sprite(face ? card.SpriteId() : "icon_card_beimian" + std::to_string(card.Rare())));
  }
  Engine::SceneObject* desc = cards[k]->Find("desc");
  if (!desc) return;
  desc->SetActive(face);
  if (auto* text = desc->GetBelow<Engine::Text>(); text && face) {
    text->SetContent(card.Desc());
    text->SetTint(Halvora::UtilsColor::GetColor(UI_Card::RareColor.at(card.Rare())));
  }
}

Engine::Routine UI_DrawCard::Deal() {
  co_await Engine::Seconds(1);
  if (uIBaoxiang) uIBaoxiang->PlayEff();
  co_await Engine::Seconds(0.3f);
  // Locks the cards while the box grows, so a tap during the deal cannot turn them.
  canTurn = {1, 1, 1};
  for (int k = 0; k < 3; ++k) ShowCard(k, false);
  Engine::ScaleTo(*box, 1.0f, BoxTime).OnComplete([this] {
    canTurn = {0, 0, 0};
    Tips->SetContent(GameEntry::Localization().GetString("drawcard.text2"));
    for (int k = 0; k < 3; ++k) {
      // Each card swings 50 units up and back without end, starting 0, 0.5 and 1 second after the
      // deal, so the three move out of step.
      move[k] = Engine::MoveY(*cards[k], cardPos[k].y + 50, 2)
                    .SetEase(Engine::Ease::Linear)
                    .SetLoops(-1, Engine::Loop::BackAndForth)
                    .SetDelay(0.5f * static_cast<float>(k));
    }
  });
}

void UI_DrawCard::TurnCard(int k) {
  if (k >= static_cast<int>(canTurn.size()) || canTurn[k] != 0) return;
  canTurn[k] = 2;
  // At 90 degrees the card is edge-on, which hides the swap from back to face. With TurnTime at
  // 0.2 the whole turn takes 0.4 seconds, and GetStep follows a second later.
  Engine::RotateTo(*cards[k], {0, 90, 0}, TurnTime).OnComplete([this, k] {
    ShowCard(k, true);
    Engine::RotateTo(*cards[k], {0, 0, 0}, TurnTime).OnComplete([this, k] {
      canTurn[k] = 1;
      CallAfter(1, [this] { GetStep(); });
    });
  });
}

void UI_DrawCard::GetStep() {
  if (!IsClose) {
    for (int state : canTurn) {
      if (state != 1) return;
    }
  }
  // Each turned card schedules its own call, so up to three arrive after the last card is done;
  // only the first may close the screen.
  if (isGet) return;
  isGet = true;
  CloseUI();
  Tips->SetContent("");
  if (uIBaoxiang) uIBaoxiang->SetBaoxiangIdle();
  baoxiang->Object().SetActive(false);
  IsClose = true;
}

void UI_DrawCard::CloseUI() {
  // The free box is paid out through the shop in one call, while other draws add one copy of each
  // card.
  if (!dataDto.granted && !dataDto.cards.empty()) {
    if (dataDto.IsFree) {
      GameEntry::Shop().FetchTreasureBox(dataDto.cards);
    } else {
      for (const Halvora::CardData& card : dataDto.cards) GameEntry::Card().AddCard(card.CardId(), 1);
    }
    GameEntry::RecordsChanged();
  }
  // Emptying the list is what makes the grant happen once: a second call finds no cards and skips
  // it. It must come after the grant, which reads the list.
  dataDto.cards.clear();
  if (auto* confetti = Eff_caidai ? Eff_caidai->Get<::Eff_caidai>() : nullptr) confetti->OnComplete();
  // The collection under the draw shows the new cards at once.
  if (UI_Card::inst && UI_Card::inst->IsOpen()) UI_Card::inst->InitCard();
  UGui::CloseUI();
}

void UI_DrawCard::OnCloseComplete() {
  if (UI_Card::inst) UI_Card::inst->InitCard();
  UI->CloseUIForm(*this);
}
