#include "replay/Commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <ranges>

#include "foundation/startup/GameEntry.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/host/Png.h"
#include "platform/engine/host/PreferencesStore.h"
#include "platform/engine/input/Pointer.h"
#include "platform/engine/tween/Animator.h"
#include "platform/engine/tween/TweenPlayer.h"
#include "platform/engine/widgets/Canvas.h"
#include "platform/engine/widgets/Graphic.h"
#include "platform/framework/data/SettingStore.h"
#include "platform/services/Mediation.h"
#include "progression/video/AdvertisementComponent.h"
#include "replay/Checks.h"
#include "replay/Labels.h"
#include "replay/ObjectPath.h"
#include "replay/Pace.h"
#include "simulation/game/ShopGame.h"

namespace Halvora::Replay {

using namespace Engine;

namespace {

constexpr double UsualPatienceSeconds = 30;

/// The words of a line up to its comment, taken from the front.
class Words {
 public:
  explicit Words(std::string_view line) : m_Rest(line) {
    // A '#' inside a word, as in a colour run, starts no comment.
    m_Rest = m_Rest.substr(0, line.starts_with('#') ? 0 : line.find(" #"));
    m_Rest = m_Rest.substr(0, m_Rest.find_last_not_of(Blanks) + 1);
    Skip(0);
  }

  bool Empty() const { return m_Rest.empty(); }
  std::string_view Rest() { return std::exchange(m_Rest, {}); }

  std::string_view Next() {
    if (Empty()) Fail("an argument is missing");
    const std::string_view word = m_Rest.substr(0, m_Rest.find_first_of(Blanks));
    Skip(word.size());
    return word;
  }

  template <class T = double>
  T Number() {
    T value{};
    FromText(Next(), value);
    return value;
  }

  Vec2 Point() { return Vec2{Number<float>(), Number<float>()}; }

 private:
  static constexpr std::string_view Blanks = " \t\r";

  void Skip(size_t length) {
    m_Rest.remove_prefix(std::min(m_Rest.find_first_not_of(Blanks, length), m_Rest.size()));
  }

  std::string_view m_Rest;
};

SceneObject& ActiveAt(std::string_view path) {
  SceneObject* object = FindActive(path);
  if (!object) Fail("nothing is active at '{}'", path);
  return *object;
}

std::string TextAt(std::string_view path) {
  const auto text = TextOf(ActiveAt(path));
  if (!text) Fail("'{}' has no text", path);
  return *text;
}

Vec2 ReachablePlace(std::string_view path) {
  const auto place = TapPlace(ActiveAt(path));
  if (const auto* problem = std::get_if<std::string>(&place)) Fail("'{}' {}", path, *problem);
  return std::get<Vec2>(place);
}

/// Fails unless what the object shows lies inside the other object's rectangle.
void Inside(Player&, Words& words) {
  constexpr float Tolerance = 0.5f;
  const std::string_view path = words.Next();
  const std::string_view outerPath = words.Next();
  const auto drawn = DrawnRect(ActiveAt(path));
  if (!drawn) Fail("'{}' draws nothing on the screen", path);
  SceneObject& outer = ActiveAt(outerPath);
  if (!outer.IsWidget()) Fail("'{}' has no rectangle on the screen", outerPath);
  const Rect box = outer.ScreenRect();
  if (glm::any(glm::lessThan(drawn->min, box.min - Tolerance)) ||
      glm::any(glm::greaterThan(drawn->max, box.max + Tolerance)))
    Fail("'{}' spans ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}), outside ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})",
         path, drawn->min.x, drawn->min.y, drawn->max.x, drawn->max.y, box.min.x, box.min.y, box.max.x,
         box.max.y);
}

void WaitUntil(Player& player, Words& words, bool active) {
  const std::string_view path = words.Next();
  const double patience = words.Empty() ? UsualPatienceSeconds : words.Number();
  const double end = World::Current().Time() + patience;
  while ((FindActive(path) != nullptr) != active) {
    if (World::Current().Time() >= end)
      Fail("'{}' is {} active after {} s", path, active ? "not" : "still", patience);
    player.Wait(0);
  }
}

void PrintTree(SceneObject& object, int depth) {
  if (!object.ActiveInTree()) return;
  if (object.Parent()) {
    fmt::print("{:{}}{}", "", 2 * depth++, object.Name());
    if (const auto place = ScreenPlace(object)) fmt::print(" ({:.0f}, {:.0f})", place->x, place->y);
    if (const auto text = TextOf(object)) fmt::print(" \"{}\"", *text);
    for (const std::string& operation : OperationsOf(object)) fmt::print(" :{}", operation);
    fmt::print("\n");
  }
  for (const auto& child : object.Children()) PrintTree(*child, depth);
}

/// `stats undrawn` leaves out the drawing and its figures, so that nothing but the game holds memory.
void PrintStats(Player& player, Words& words) {
  World& world = World::Current();
  int objects = 0;
  world.Root().Walk(Among::All, [&](const SceneObject& object) { objects += object.Parent() != nullptr; });
  const Game::ShopGame* game = Game::ShopGame::CurrentGame;
  fmt::print("objects={} visitors={} tweens={} routines={}", objects, game ? game->Visitors().size() : 0,
             TweenPlayer::Current().Count(), world.RoutineCount());
  if (words.Empty()) {
    const RenderStats drawn = player.Draw().Stats();
    fmt::print(" draw_calls={} triangles={}", drawn.drawCalls, drawn.triangles);
  } else if (words.Next() != "undrawn") {
    Fail("stats takes nothing or 'undrawn'");
  }
  fmt::print(" game_time={:.1f}\n", world.Time());
}

void Hold(Player& player, Words& words) {
  const Vec2 place = ReachablePlace(words.Next());
  player.Hold(place, words.Number());
}

void Drag(Player& player, Words& words) {
  const Vec2 from = words.Point();
  player.Drag(from, words.Point());
}

/// Fails unless every graphic shown under the first object draws above every one shown under the second.
void Above(Player&, Words& words) {
  const std::string_view upperPath = words.Next();
  const std::string_view lowerPath = words.Next();
  const SceneObject& upper = ActiveAt(upperPath);
  const SceneObject& lower = ActiveAt(lowerPath);
  const std::vector<Graphic*> stack = StackedGraphics();
  const auto within = [](const SceneObject& object) {
    return [&object](const Graphic* graphic) { return graphic->Object().IsWithin(object); };
  };
  const auto lowestUpper = std::ranges::find_if(stack, within(upper));
  const auto highestLower = std::ranges::find_if(stack | std::views::reverse, within(lower));
  if (lowestUpper == stack.end()) Fail("nothing under '{}' is drawn", upperPath);
  if (highestLower == stack.rend()) Fail("nothing under '{}' is drawn", lowerPath);
  if (lowestUpper <= highestLower.base() - 1)
    Fail("'{}' draws above '{}'", (*highestLower)->Object().Path(), (*lowestUpper)->Object().Path());
}

void Expect(Player&, Words& words) {
  const std::string text = TextAt(words.Next());
  if (text != words.Rest()) Fail("the text is '{}'", text);
}

/// Sets or clears a flag of the first animator at or below the object, as the game's logic would.
void Flag(Player&, Words& words) {
  const std::string_view path = words.Next();
  Animator* animator = ActiveAt(path).GetBelow<Animator>();
  if (!animator) Fail("'{}' has no animator", path);
  const std::string flag(words.Next());
  const std::string_view state = words.Next();
  if (state != "on" && state != "off") Fail("a flag is 'on' or 'off', not '{}'", state);
  animator->Set(flag, state == "on");
}

/// What the last video asked for by the script has answered so far.
std::string_view& VideoAnswer() {
  static std::string_view answer = "none";
  return answer;
}

/// Asks for a video as a screen does, and keeps its answer for `video answer`.
void PlayVideo() {
  VideoAnswer() = "open";
  GameEntry::Advertisement().PlayRewardVideo([](bool paid) { VideoAnswer() = paid ? "paid" : "unpaid"; });
}

constexpr std::pair<std::string_view, Services::VideoEnding> VideoEndings[]{
    {"reward", Services::VideoEnding::Reward},
    {"cancel", Services::VideoEnding::Cancel},
    {"fail", Services::VideoEnding::Fail},
    {"none", Services::VideoEnding::None}};

/// Null when the videos come from a real service.
Services::LocalMediation* LocalVideos() {
  return dynamic_cast<Services::LocalMediation*>(&Services::Mediation::Current());
}

/// Chooses how the stand-in's videos end from now on, asks for one, or checks the answer.
void Video(Player&, Words& words) {
  const std::string_view word = words.Next();
  if (word == "play") return PlayVideo();
  if (word == "answer") {
    const std::string_view expected = words.Next();
    if (VideoAnswer() != expected) Fail("the video's answer is '{}'", VideoAnswer());
    return;
  }
  const auto ending =
      std::ranges::find(VideoEndings, word, &std::pair<std::string_view, Services::VideoEnding>::first);
  if (ending == std::end(VideoEndings)) Fail("'{}' is no way for a video to end", word);
  if (!LocalVideos()) Fail("the videos come from a real service");
  LocalVideos()->SetEnding(ending->second);
}

/// Writes a whole number into the settings and saves them, as the game itself would.
void Setting(Player&, Words& words) {
  const std::string key(words.Next());
  const int value = words.Number<int>();
  GameEntry::Setting().SetInt(key, value);
  GameEntry::Setting().Save();
}

void ExpectSetting(Player&, Words& words) {
  const std::string key(words.Next());
  const int expected = words.Number<int>();
  const int value = GameEntry::Setting().GetInt(key, 0);
  if (value != expected) Fail("the setting '{}' is {}", key, value);
}

/// The number at a JSON pointer; a step "*" adds up that step over every member of an array.
double NumberAt(const nlohmann::json& value, std::string_view pointer) {
  if (pointer.empty()) {
    if (!value.is_number()) Fail("{} is no number", value.dump());
    return value.get<double>();
  }
  if (pointer.front() != '/') Fail("'{}' is no JSON pointer", pointer);
  const std::size_t end = std::min(pointer.find('/', 1), pointer.size());
  const std::string step(pointer.substr(1, end - 1));
  const std::string_view rest = pointer.substr(end);
  if (step == "*") {
    if (!value.is_array()) Fail("{} is no list", value.dump());
    double sum = 0;
    for (const nlohmann::json& member : value) sum += NumberAt(member, rest);
    return sum;
  }
  const nlohmann::json::json_pointer at("/" + step);
  if (!value.contains(at)) Fail("nothing is stored at '{}'", step);
  return NumberAt(value[at], rest);
}

/// `record KEY POINTERS LEAST [MOST]`: fails unless the number at the pointer in the record that the last
/// write stored under KEY is LEAST, or between LEAST and MOST. Pointers joined by commas add up.
void ExpectRecord(Player&, Words& words) {
  const std::string key(words.Next());
  const std::string pointer(words.Next());
  const double least = words.Number();
  const double most = words.Empty() ? least : words.Number();
  const std::string text = Engine::PreferencesStore::Current().GetString(key);
  if (text.empty()) Fail("nothing is stored under {}", key);
  const nlohmann::json record = nlohmann::json::parse(text);
  double value = 0;
  for (std::size_t from = 0; from <= pointer.size();) {
    const std::size_t comma = std::min(pointer.find(',', from), pointer.size());
    value += NumberAt(record, std::string_view(pointer).substr(from, comma - from));
    from = comma + 1;
  }
  if (value < least || value > most) Fail("{} holds {} at {}", key, fmt::format("{:.17g}", value), pointer);
}

/// Every so often changes how the stand-in's videos end, as players who watch, skip or have no connection
/// would. It draws no chance, so that the taps of a script stay the same.
std::string_view ChangeVideoEnding(int action) {
  constexpr int ActionsBetweenChanges = 40;
  if (!LocalVideos() || action % ActionsBetweenChanges != 0) return {};
  const auto& [name, ending] = VideoEndings[action / ActionsBetweenChanges % std::size(VideoEndings)];
  LocalVideos()->SetEnding(ending);
  return name;
}

/// Checks the balances after every action, and every so often that each popup can be left.
void Monkey(Player& player, Words& words) {
  constexpr int ActionsBetweenLeaving = 50;
  const int count = words.Number<int>();
  for (int done = 1; done <= count; ++done) {
    const std::string_view ending = ChangeVideoEnding(done);
    std::string action = player.ActAtRandom();
    if (!ending.empty()) action = fmt::format("videos end in '{}', then {}", ending, action);
    try {
      CheckBalances();
      if (done % ActionsBetweenLeaving == 0 || done == count) LeaveEveryScreen(player);
    } catch (const std::exception& error) {
      Fail("action {} of {}, {}: {}", done, count, action, error.what());
    }
  }
}

/// `pace MEASURE AMOUNT FROM TO` plays the simulated player to a goal; `pace upgrade` upgrades the island.
void Pace(Player& player, Words& words) {
  const std::string_view measure = words.Next();
  if (measure == "upgrade") return UpgradeIslandForPace(player);
  const double amount = words.Number();
  const double from = words.Number();
  PlayPace(player, measure, amount, from, words.Number());
}

const std::map<std::string_view, void (*)(Player&, Words&)> Commands{
    {"wait", [](Player& player, Words& words) { player.Wait(words.Number()); }},
    {"until", [](Player& player, Words& words) { WaitUntil(player, words, true); }},
    {"gone", [](Player& player, Words& words) { WaitUntil(player, words, false); }},
    {"tap", [](Player& player, Words& words) { player.Tap(ReachablePlace(words.Next())); }},
    {"tap-if",
     [](Player& player, Words& words) {
       const std::string_view path = words.Next();
       if (FindActive(path)) player.Tap(ReachablePlace(path));
     }},
    {"hold", Hold},
    {"touch", [](Player& player, Words& words) { player.Tap(words.Point()); }},
    {"drag", Drag},
    {"wheel",
     [](Player&, Words& words) {
       const Vec2 place = words.Point();
       Pointer::Current().Wheel(place, words.Number<float>());
     }},
    {"away", [](Player& player, Words& words) { player.StayAway(words.Number()); }},
    {"message", [](Player&, Words& words) { World::Current().HostMessage.Emit(words.Rest()); }},
    {"text", [](Player&, Words& words) { fmt::print("{}\n", TextAt(words.Next())); }},
    {"expect", Expect},
    {"above", Above},
    {"inside", Inside},
    {"labels", [](Player&, Words& words) { CheckLabels(words.Empty() ? nullptr : &ActiveAt(words.Next())); }},
    {"bring", [](Player& player, Words& words) { BringToMiddle(player, ActiveAt(words.Next())); }},
    {"flag", Flag},
    {"tree",
     [](Player&, Words& words) {
       PrintTree(words.Empty() ? World::Current().Root() : ActiveAt(words.Next()), 0);
     }},
    {"shot", [](Player& player, Words& words) { WritePng(words.Rest(), player.Draw().ReadPixels()); }},
    {"stats", PrintStats},
    {"monkey", Monkey},
    {"leave", [](Player& player, Words&) { LeaveEveryScreen(player); }},
    {"balances", [](Player&, Words&) { CheckBalances(); }},
    {"video", Video},
    {"setting", Setting},
    {"saved", ExpectSetting},
    {"record", ExpectRecord},
    {"pace", Pace},
};

}  // namespace

void RunCommand(Player& player, std::string_view line) {
  Words words(line);
  if (words.Empty()) return;
  const auto command = Commands.find(words.Next());
  if (command == Commands.end()) Fail("unknown command");
  command->second(player, words);
  if (!words.Empty()) Fail("'{}' is one argument too many", words.Next());
}

}  // namespace Halvora::Replay
