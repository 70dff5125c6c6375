/*
 * Keeps the box prices in a map by island and stores them as one JSON text in the settings. An
 * island gets an entry only once its price has risen or been loaded; until then the first price
 * stands in. Price changes stay in memory until `Save` runs.
 */
#include "progression/rewards/IslandComponent.h"

#include <nlohmann/json.hpp>

#include "foundation/Constants.h"
#include "foundation/records/JsonRecord.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/host/Log.h"
#include "platform/framework/data/SettingStore.h"

namespace Halvora {
namespace {

using Framework::Json;

const std::string SaveKey(Constant::DataSaveKey::IslandData);
const Money FirstPrice(Constant::GameConfig::card_base_money);

struct IslandDataCollection {
  std::map<int, IslandComponent::IslandBaseData> data;
};

// Writes two parallel arrays in ascending island order: islands 1 and 3 give "_keys" [1,3], with
// their prices at the same positions in "_values".
void to_json(Json& json, const IslandDataCollection& collection) {
  json = {{"_keys", Json::array()}, {"_values", Json::array()}};
  for (const auto& [island, base] : collection.data) {
    const Money& price = base.moneyBox;
    json["_keys"].push_back(island);
    json["_values"].push_back(
        {{"moneyBox", {{"currencyType", static_cast<int>(price.Type())}, {"value", price.Value()}}}});
  }
}

void from_json(const Json& document, IslandDataCollection& collection) {
  const JsonRecord json(document);
  const auto keys = json["_keys"].Elements();
  const auto values = json["_values"].Elements();
  // Keys and values are paired by position, so unequal lengths would leave an entry without its
  // partner.
  json.Require(keys.size() == values.size(), "does not have one of its _values for each of its _keys");
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const JsonRecord price = values[i]["moneyBox"];
    const JsonRecord currency = price["currencyType"];
    currency.Require(currency.Int() == static_cast<int>(CurrencyType::Money), "is not money");
    // If an island is listed twice, the later price wins.
    collection.data.insert_or_assign(keys[i].Int(1),
                                     IslandComponent::IslandBaseData{Money(price["value"].Amount())});
  }
}

}  // namespace

void IslandComponent::Load() {
  // Set before the early return and the parsing, so that `Save` also works when nothing was stored
  // or the text was unusable.
  m_Loaded = true;
  islandBaseData.clear();
  const std::string text = GameEntry::Setting().GetString(SaveKey);
  if (text.empty()) return;
  Engine::Log::Info("[IslandDataCollection]Load:{}", text);
  try {
    // The map is assigned only after the whole text has been converted, so a failure halfway
    // leaves it empty rather than partly filled.
    islandBaseData = Framework::JsonCodec::ToObject<IslandDataCollection>(text).data;
  } catch (const Framework::JsonError& error) {
    GameEntry::Setting().SetAside(SaveKey, fmt::format("the box prices start afresh: {}", error.what()));
  }
}

void IslandComponent::Save() {
  if (!m_Loaded) return;
  const std::string text = Framework::JsonCodec::ToJson(IslandDataCollection{islandBaseData});
  Engine::Log::Error("[IslandDataCollection] save state:{}", text);
  if (text.empty()) return;
  GameEntry::Setting().SetString(SaveKey, text);
}

Money IslandComponent::GetMoneyBoxById(int island) const {
  const auto stored = islandBaseData.find(island);
  if (stored == islandBaseData.end()) return FirstPrice;
  const Money& price = stored->second.moneyBox;
  Engine::Log::Error("data.moneyBox:{}", price.ToFormatString());
  return price > FirstPrice ? price : FirstPrice;
}

void IslandComponent::IncreaseBoxMoney(int island) {
  // Starts from the price in force, so the first rise of an unlisted island builds on the first
  // price. If that were 100 and the multiple 2, two boxes would store 200 and then 400.
  islandBaseData.insert_or_assign(
      island, IslandBaseData{GetMoneyBoxById(island) * Constant::GameConfig::card_multiple_money});
}

void IslandComponent::OnApplicationPause(bool isPause) {
  if (isPause) Save();
}

}  // namespace Halvora
