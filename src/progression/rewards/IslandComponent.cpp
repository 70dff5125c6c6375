#include "progression/rewards/IslandComponent.h"

#include <nlohmann/json.hpp>

#include "foundation/Constants.h"
#include "foundation/records/JsonRecord.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/host/Log.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/data/SettingStore.h"
#include "platform/framework/text/JsonCodec.h"

namespace Halvora {

using Framework::Json;

namespace {

const std::string SaveKey(Constant::DataSaveKey::IslandData);

/// The saved form: island ids and their records, entry by entry.
struct IslandDataCollection {
  std::map<int, IslandComponent::IslandBaseData> data;
};

void to_json(Json& json, const IslandDataCollection& collection) {
  json = {{"_keys", Json::array()}, {"_values", Json::array()}};
  for (const auto& [island, record] : collection.data) {
    json["_keys"].push_back(island);
    json["_values"].push_back(
        {{"moneyBox",
          {{"currencyType", CurrencyType::Money}, {"value", std::max(record.moneyBox.Value(), 0.0)}}}});
  }
}

void from_json(const Json& document, IslandDataCollection& collection) {
  const JsonRecord json(document);
  const auto keys = json["_keys"].Elements();
  const auto values = json["_values"].Elements();
  json.Require(keys.size() == values.size(), "does not have one record for each island");
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const JsonRecord money = values[i]["moneyBox"];
    money.Require(money["currencyType"].Int() == static_cast<int>(CurrencyType::Money),
                  "is in the wrong currency");
    collection.data[keys[i].Int()].moneyBox.SetValue(money["value"].Amount());
  }
}

}  // namespace

void IslandComponent::Load() {
  const std::string text = GameEntry::Setting().GetString(SaveKey);
  if (text.empty()) return;
  Framework::FrameworkLog::Info("[IslandDataCollection]Load:{0}", text);
  try {
    islandBaseData = Framework::JsonCodec::ToObject<IslandDataCollection>(text).data;
  } catch (const Framework::JsonError& error) {
    Framework::FrameworkLog::Error("[IslandDataCollection]the stored prices cannot be used: {0}",
                                   error.what());
    islandBaseData.clear();
  }
}

void IslandComponent::Save() {
  const std::string text = Framework::JsonCodec::ToJson(IslandDataCollection{islandBaseData});
  Framework::FrameworkLog::Error("[IslandDataCollection] save state:{0}", text);
  if (text.empty()) return;
  GameEntry::Setting().SetString(SaveKey, text);
  GameEntry::Setting().Save();
}

Money IslandComponent::GetMoneyBoxById(int island) const {
  const auto found = islandBaseData.find(island);
  if (found == islandBaseData.end()) return Money(BaseBoxMoney);
  Framework::FrameworkLog::Error("data.moneyBox:{0}", found->second.moneyBox.ToFormatString());
  return found->second.moneyBox > BaseBoxMoney ? found->second.moneyBox : Money(BaseBoxMoney);
}

void IslandComponent::IncreaseBoxMoney(int island) {
  islandBaseData[island].moneyBox = GetMoneyBoxById(island) * BoxMoneyFactor;
}

}  // namespace Halvora
