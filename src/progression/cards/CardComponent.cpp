/*
 * Keeps the player's cards in step with the Card table, the settings and the bonus calculator.
 * `Load` reads the stored collection and builds one card for each table row, taking over saved
 * state by id; `Save` writes back the unlocked cards and the entries without a row. `AddCard` and
 * `UpgradeCard` change cards in place and then refresh the calculator, whose dish sums would
 * otherwise stay old. `Load` has to run first, since the list is empty before it.
 */
#include "progression/cards/CardComponent.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "foundation/Constants.h"
#include "foundation/records/JsonRecord.h"
#include "foundation/records/KeptEntry.h"
#include "foundation/records/Limits.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/util/RandomHelper.h"
#include "platform/engine/host/Log.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/data/DataTableStore.h"
#include "platform/framework/data/SettingStore.h"

namespace Halvora {
namespace {

using Framework::Json;

constexpr int CardsPerDraw = 3;
const std::string SaveKey(Constant::DataSaveKey::PlayerCardData);

const std::vector<DRCard>& CardRows() {
  return GameEntry::DataTable().GetDataTable<DRCard>()->Rows();
}

/// The saved form: the unlocked cards, in table order, then those that the table does not know.
struct CardCollection {
  std::vector<CardData> Cards;
  std::vector<KeptEntry> Unknown;
};

void to_json(Json& json, const CardCollection& collection) {
  json = {{"cardIds", Json::array()}, {"cardList", Json::array()}};
  for (const CardData& card : collection.Cards) {
    json["cardIds"].push_back(card.CardId());
    json["cardList"].push_back({{"num", card.Num()},
                                {"level", card.Level()},
                                {"CanUpgrade", card.CanUpgrade()},
                                {"_cardId", card.CardId()}});
  }
  // Each kept entry goes into both arrays at the same place, because `from_json` requires the ids
  // and the cards to match one by one.
  for (const KeptEntry& card : collection.Unknown) {
    PutBack(json["cardIds"], card.place, card.key);
    PutBack(json["cardList"], card.place, card.value);
  }
}

/// Keeps the cards that the table does not have aside, as they are stored.
void from_json(const Json& document, CardCollection& collection) {
  const JsonRecord json(document);
  std::vector<int> ids;
  for (const JsonRecord& id : json["cardIds"].Elements()) ids.push_back(id.Int());
  // Without ids the collection stays empty and `cardList` is not read.
  if (ids.empty()) return;
  Engine::Log::Info("load cardIds:{}", fmt::join(ids, ","));

  const auto cards = json["cardList"].Elements();
  json.Require(cards.size() == ids.size(), "does not have one card of its cardList for each of its cardIds");
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const JsonRecord& card = cards[i];
    const JsonRecord cardId = card["_cardId"];
    cardId.Require(cardId.Int() == ids[i], "is not the id listed for this card");
    if (const auto* row = GameEntry::DataTable().GetDataRow<DRCard>(ids[i])) {
      collection.Cards.emplace_back(*row, card["level"].Int(0, HighestLevel), card["num"].Int(0),
                                    card["CanUpgrade"].Bool());
    } else {
      Engine::Log::Warning("[CardComponent]the Card table has no row {}; the stored card is kept as it is",
                           ids[i]);
      // The place counts known and unknown cards together: with stored ids 101, 999, 103 and no
      // row for 999, that card is kept with place 1.
      collection.Unknown.push_back({i, std::to_string(ids[i]), card.Value().dump()});
    }
  }
}

CardCollection ReadStoredCards() {
  try {
    // Nothing stored yet gives an empty collection, from which `Load` makes locked cards.
    return GameEntry::Setting().GetObject<CardCollection>(SaveKey).value_or(CardCollection());
  } catch (const Framework::JsonError& error) {
    GameEntry::Setting().SetAside(SaveKey, fmt::format("the cards start afresh: {}", error.what()));
    return {};
  }
}

// The pointer leads into the container itself, so a change through it alters the card there. It is
// const if the container is, which lets const and changing methods share this search.
template <class Cards>
auto* FindBy(Cards& cards, int (CardData::*key)() const, int value) {
  const auto found = std::ranges::find(cards, value, key);
  return found == cards.end() ? nullptr : &*found;
}

}  // namespace

void CardComponent::Load() {
  const CardCollection stored = ReadStoredCards();
  m_Cards.clear();
  // Walking the rows and not the stored cards gives table order and one card for each row. A row
  // without a stored card becomes a locked card without copies.
  for (const DRCard& row : CardRows()) {
    const CardData* card = FindBy(stored.Cards, &CardData::CardId, row.Id());
    m_Cards.push_back(card ? *card : CardData(row));
  }
  m_UnknownCards = stored.Unknown;
  m_CardAdditionCalculator.UpdateCards(m_Cards);
  m_Inited = true;
  Framework::FrameworkLog::Info("[CardComponent]cards inited, load count:{0}", stored.Cards.size());
}

void CardComponent::Save() {
  if (!m_Inited) return;
  CardCollection unlocked;
  // Locked cards need no entry, as `Load` makes them from their rows.
  std::ranges::copy_if(m_Cards, std::back_inserter(unlocked.Cards), &CardData::Unlocked);
  unlocked.Unknown = m_UnknownCards;
  GameEntry::Setting().SetObject(SaveKey, unlocked);
}

const CardData* CardComponent::GetCard(int cardId) const {
  return FindBy(m_Cards, &CardData::CardId, cardId);
}

const CardData* CardComponent::GetCardByCommodityId(int commodityId) const {
  // Cards without a dish carry 0, so without this check a search for 0 would return one of them.
  return commodityId > 0 ? FindBy(m_Cards, &CardData::EffectCommodityId, commodityId) : nullptr;
}

bool CardComponent::CardCanUpgrade() const {
  return std::ranges::any_of(m_Cards, &CardData::CanUpgrade);
}

std::vector<CardData> CardComponent::GetRandomCard(int num) const {
  std::vector<CardData> drawn;
  if (m_Cards.empty()) return drawn;
  // The draw asks for three rows whatever `num` is, and the loop keeps the first `num` of them: 2
  // leaves two cards, 5 at most three, 0 none. Rows of locked cards take part too.
  for (const DRCard* row : Util::RandomHelper::GetRandom(CardRows(), CardsPerDraw)) {
    if (std::ssize(drawn) < num) drawn.emplace_back(*row, 1);
  }
  return drawn;
}

const CardData* CardComponent::AddCard(int cardId, int num) {
  CardData* card = FindBy(m_Cards, &CardData::CardId, cardId);
  if (card && num > 0) card->Add(num);
  // A first copy unlocks the card and so gives it an effect, which the dish sums have to take in.
  m_CardAdditionCalculator.UpdateCards(m_Cards);
  return card;
}

void CardComponent::UpgradeCard(int cardId) {
  CardData* card = FindBy(m_Cards, &CardData::CardId, cardId);
  // An unknown card, or one that cannot be upgraded, leaves the bonuses alone and reports no
  // change of the records.
  if (card && card->Upgrade()) {
    m_CardAdditionCalculator.UpdateCards(m_Cards);
    GameEntry::RecordsChanged();
  }
}

void CardComponent::OnApplicationPause(bool isPause) {
  if (isPause) Save();
}

}  // namespace Halvora
