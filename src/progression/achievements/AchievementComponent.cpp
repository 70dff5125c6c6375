/*
 * Builds the achievements from their table, lays the saved states over them, feeds them events and
 * saves them again. Achievements are listed by island; those of island 0 hear the events of every
 * island. Load has to come first, as Save does nothing until it has run. Stored entries that no
 * achievement takes up pass from Load through m_UnknownStates back into Save, so progress outlives
 * a row's absence from the table.
 */
#include "progression/achievements/AchievementComponent.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "foundation/Constants.h"
#include "foundation/records/KeptEntry.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/host/Log.h"
#include "platform/framework/data/DataTableStore.h"
#include "platform/framework/data/SettingStore.h"
#include "progression/video/AdvertisementComponent.h"

namespace Halvora {
namespace {

using Framework::Json;

const std::string SaveKey(Constant::DataSaveKey::Achievement);

/// The saved form: achievement ids with their states, in order, and the stored entries that no achievement
/// reads back where they stood. When read, `stored` holds every entry as it came, beside its state.
struct AchievementStateCollection {
  std::vector<std::pair<std::string, AchievementState>> states;
  // After reading, stored[i] and states[i] come from the same entry; Load relies on the shared
  // index.
  std::vector<KeptEntry> stored;
};

void to_json(Json& json, const AchievementStateCollection& collection) {
  // Two parallel arrays: the id at place i of _keys owns the state at place i of _values.
  json = {{"_keys", Json::array()}, {"_values", Json::array()}};
  for (const auto& [id, state] : collection.states) {
    json["_keys"].push_back(id);
    json["_values"].push_back(
        {{"currentIndex", state.currentIndex}, {"fetched", state.fetched}, {"Value", state.Value}});
  }
  // Goes after the live states, in rising order of place as Load collected them. Key and value are
  // put back at the same place, so the pairs stay matched.
  for (const KeptEntry& entry : collection.stored) {
    PutBack(json["_keys"], entry.place, entry.key);
    PutBack(json["_values"], entry.place, entry.value);
  }
}

/// A member of the wrong type reads as its default, and says so.
template <class T>
T Member(const Json& state, const std::string& id, const char* name, bool (Json::*isType)() const) {
  const auto found = state.find(name);
  if (found == state.end()) {
    Engine::Log::Warning("[AchievementComponent]{} has no stored {}, which reads as its default", id, name);
    return T{};
  }
  if (!((*found).*isType)()) {
    Engine::Log::Warning("[AchievementComponent]{} has a stored {} of the wrong type: {}", id, name,
                         found->dump());
    return T{};
  }
  // The type has been checked by now, so the conversion does not throw and one bad member does not
  // cost the whole save.
  return found->template get<T>();
}

void from_json(const Json& json, AchievementStateCollection& collection) {
  const Json& keys = json.at("_keys");
  const Json& values = json.at("_values");
  // Ids and states are paired by place alone, so with unequal lengths no pair could be relied on.
  // The error rejects the whole save, and ReadStoredStates deals with it.
  if (!keys.is_array() || !values.is_array() || keys.size() != values.size())
    throw Framework::JsonError("the ids of its _keys and the states of its _values do not pair up");
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // A key that is no string goes by its JSON text: the number 7 becomes "7", which has no
    // underscore, matches no achievement and is kept as unknown.
    const std::string id = keys[i].is_string() ? keys[i].get<std::string>() : keys[i].dump();
    if (!values[i].is_object())
      Engine::Log::Warning("[AchievementComponent]{} has a state in its _values that is no object", id);
    // An empty object stands in for a bad state, so each member falls back to its default. The
    // conditional yields a temporary, which the const reference keeps alive.
    const Json& value = values[i].is_object() ? values[i] : Json::object();
    // The index is read as a double and clamped before the cast, because casting a double that
    // does not fit an int is undefined. -5 becomes -1, which is still out of range, so UpdateState
    // notices it and corrects it with a warning.
    AchievementState state;
    // An index too large for an int is brought into range with the others.
    if (const auto index = Member<double>(value, id, "currentIndex", &Json::is_number_integer);
        std::isfinite(index))
      state.currentIndex = static_cast<int>(std::clamp(index, -1.0, 1e9));
    state.fetched = Member<bool>(value, id, "fetched", &Json::is_boolean);
    state.Value = Member<double>(value, id, "Value", &Json::is_number);
    collection.states.emplace_back(id, state);
    // Keeps the raw JSON instead of the parsed state, so members unknown here, or of the wrong
    // type, survive being saved again.
    collection.stored.push_back({i, keys[i].dump(), values[i].dump()});
  }
}

/// Values by int key, in the order their keys first came.
template <class Value>
using InOrder = std::vector<std::pair<int, Value>>;

// Finds the key's value or appends an empty one. Appending can move the entries, so use the
// returned reference before the next insertion into the same list.
template <class Value>
Value& Entry(InOrder<Value>& entries, int key) {
  const auto found = std::ranges::find(entries, key, &std::pair<int, Value>::first);
  return found != entries.end() ? found->second : entries.emplace_back(key, Value()).second;
}

AchievementStateCollection ReadStoredStates() {
  const std::string text = GameEntry::Setting().GetString(SaveKey);
  if (text.empty()) return {};
  Engine::Log::Info("[AchievementComponent]Load:{}", text);
  try {
    return Framework::JsonCodec::ToObject<AchievementStateCollection>(text);
  } catch (const Framework::JsonError& error) {
    // An unreadable save does not stop the game: the text is set aside and loading goes on with no
    // states.
    GameEntry::Setting().SetAside(SaveKey, fmt::format("counting starts afresh: {}", error.what()));
    return {};
  }
}

}  // namespace

void AchievementComponent::Load() {
  const AchievementStateCollection collection = ReadStoredStates();
  const std::map<std::string, AchievementState> stored(collection.states.begin(), collection.states.end());

  // Rows grouped by island, then by group, each in the order of its first row.
  InOrder<InOrder<std::vector<const DRAchievement*>>> islands;
  // The stages are pointers to the table's own rows, so these must stay in place as long as the
  // achievements live.
  for (const DRAchievement& row : GameEntry::DataTable().GetDataTable<DRAchievement>()->Rows())
    Entry(Entry(islands, row.IslandId()), row.GroupId()).push_back(&row);

  m_Achievements.clear();
  // Starts as a copy of all stored states; ids are struck off as achievements claim them, and what
  // remains has no achievement.
  std::map<std::string, AchievementState> unknown = stored;
  m_UnknownStates.clear();
  for (auto& [islandId, groups] : islands) {
    AchievementList& list = m_Achievements.emplace_back(islandId, AchievementList()).second;
    for (auto& [groupId, stages] : groups) {
      auto achievement = Achievement::Create(std::move(stages));
      // Skipped before its id is struck off, so the stored state of a kind that Create does not
      // know is kept too.
      if (!achievement) continue;
      if (const auto state = stored.find(achievement->Id()); state != stored.end())
        achievement->UpdateState(state->second);
      unknown.erase(achievement->Id());
      list.push_back(std::move(achievement));
    }
  }
  for (std::size_t i = 0; i < collection.states.size(); ++i) {
    const std::string& id = collection.states[i].first;
    // Walks the stored order rather than the map's, so the places keep rising. The erase finds
    // nothing for an id already claimed or already kept, so an id stored twice is kept once.
    if (!unknown.erase(id)) continue;
    Engine::Log::Warning(
        "[AchievementComponent]the Achievement table has no row for the stored task {}; it is "
        "kept as it is",
        id);
    m_UnknownStates.push_back(collection.stored[i]);
  }
  m_Loaded = true;
}

void AchievementComponent::Save() {
  // A pause can arrive before Load; saving then would write an empty collection over the player's
  // progress.
  if (!m_Loaded) return;
  AchievementStateCollection collection;
  for (const auto& [islandId, list] : m_Achievements) {
    for (const auto& achievement : list)
      collection.states.emplace_back(achievement->Id(), achievement->State());
  }
  collection.stored = m_UnknownStates;
  const std::string text = Framework::JsonCodec::ToJson(collection);
  Engine::Log::Error("[AchievementComponent] save state:{}", text);
  // An empty text would wipe the stored progress, so the earlier save is left in place.
  if (text.empty()) return;
  GameEntry::Setting().SetString(SaveKey, text);
}

void AchievementComponent::OnEvent(const AdvertisementComponent& sender, const RewardVideoCompletedEvent&) {
  // Recasts a finished video as a count of 1; the CountedEvent argument selects the general
  // overload below.
  OnEvent(&sender, CountedEvent{AchievementType::PlayAdVideo, 1});
}

void AchievementComponent::OnEvent(const void* sender, const CountedEvent& args, int recordIsland) {
  const int gameIsland = GameIslandId();
  // The game's island wins: with 2 there and 3 recorded, island 2 counts. The recorded island
  // serves when the game has none, given as 0.
  const int islandId = gameIsland != 0 ? gameIsland : recordIsland;
  if (const AchievementList* all = ListOf(0)) {
    for (const auto& achievement : *all) achievement->DealEvent(sender, args);
  }
  // Also keeps island 0's list, served above, from counting the event twice.
  if (islandId <= 0) return;
  if (const AchievementList* island = ListOf(islandId)) {
    for (const auto& achievement : *island) achievement->DealEvent(sender, args);
  }
}

std::vector<IAchievement*> AchievementComponent::GetAchievementList(int islandId) const {
  // The pointers are borrowed: the component owns the achievements, and the next Load destroys
  // them.
  std::vector<IAchievement*> found;
  const auto add = [&found](const AchievementList* list) {
    if (list) std::ranges::transform(*list, std::back_inserter(found), &std::unique_ptr<Achievement>::get);
  };
  add(ListOf(0));
  if (islandId > 0) add(ListOf(islandId));
  return found;
}

bool AchievementComponent::TaskCanComplete(int islandId) const {
  const auto claimable = [](const auto& achievement) {
    // Fetched() goes first because it also clears a stale claim. It can change the achievement
    // from this const method, as unique_ptr does not pass constness on.
    return !achievement->Fetched() && achievement->Reached();
  };
  if (const AchievementList* all = ListOf(0); all && std::ranges::any_of(*all, claimable)) return true;
  const AchievementList* island = ListOf(islandId);
  return island && std::ranges::any_of(*island, claimable);
}

void AchievementComponent::OnApplicationPause(bool isPause) {
  // A paused app may be ended by the system without further notice, so progress is saved on the
  // way out; resuming needs nothing.
  if (isPause) Save();
}

const AchievementComponent::AchievementList* AchievementComponent::ListOf(int islandId) const {
  const auto found = std::ranges::find(m_Achievements, islandId, &std::pair<int, AchievementList>::first);
  // Null for an island without achievements, so callers test it. The pointer lasts until the next
  // Load.
  return found == m_Achievements.end() ? nullptr : &found->second;
}

}  // namespace Halvora
