/*
 * Tests small helpers mainly at their edges: empty input, unknown names, damaged text and numbers
 * that no longer fit. Where a helper depends on a random source or a preferences store, the test
 * creates one as a local and the helper picks it up without being handed it. Scene helpers run in
 * a world whose time moves only through RunFor, and the sound tests use the full game fixture.
 */
#include <gmock/gmock.h>

#include <limits>

#include "GameFixture.h"
#include "foundation/extras/TweenExtension.h"
#include "foundation/extras/UtilsCollections.h"
#include "foundation/extras/UtilsEvent.h"
#include "foundation/extras/UtilsTableData.h"
#include "foundation/util/EntityExtension.h"
#include "foundation/util/ListExtension.h"
#include "foundation/util/MathLib.h"
#include "foundation/util/RandomHelper.h"
#include "foundation/util/SoundExtension.h"
#include "foundation/util/UtilsColor.h"
#include "platform/engine/tween/Animator.h"

namespace Halvora {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(MathLib, SequencesGrowUntilTheySaturate) {
  using namespace Orvel::Math;
  constexpr int Largest = std::numeric_limits<int>::max();
  // Member 46 is the last that fits an int; member 47 would be 2,971,215,073, so it stays at the
  // largest int, as do all later ones. A negative index gives 0.
  const std::pair<int, int> numbers[] = {
      {-1, 0}, {0, 0}, {1, 1}, {2, 1}, {7, 13}, {46, 1'836'311'903}, {47, Largest}, {Largest, Largest}};
  for (const auto& [n, number] : numbers) EXPECT_EQ(Fibonacci()[n], number) << n;

  int n = 0;
  // From the fourth member on, each is the sum of the two before it plus 0.5, as in 1 + 1.5 + 0.5
  // = 3. These values are exact in binary, so comparing floats for equality works.
  for (const float member : {1.0f, 1.0f, 1.5f, 3.0f, 5.0f, 8.5f})
    EXPECT_EQ(MathLib::fib2(n++, 1, 0.5f), member);
  EXPECT_EQ(MathLib::fib2(Largest, 1, 0.5f), std::numeric_limits<float>::max());
}

struct Lot {
  int Weight() const { return weight; }
  int weight;
};

// The weights add up to 300, but 301 outcomes exist and the extra one falls to the first element.
// An element of weight zero is not drawn here, and an empty list yields a null pointer for the
// draw.
TEST(WeightRandom, TheFirstElementHasOneChanceMoreThanItsWeight) {
  const std::vector<Lot> lots = {{100}, {0}, {100}, {100}};
  constexpr int Values = 301;
  int next = 0;
  // Each number lies in the middle of one of 301 equal slots, so rounding can't push it into a
  // neighbour and every outcome turns up exactly once.
  const Engine::Random::Override eachValueInTurn([&] { return (next++ + 0.5) / Values; });

  std::array<int, 4> counts{};
  // The draw returns pointers into the vector itself, which is why subtracting data() gives the
  // index.
  for (const Lot* lot : Util::RandomHelper::GetRandom(lots, Values)) ++counts.at(lot - lots.data());
  EXPECT_THAT(counts, ElementsAre(101, 0, 100, 100));
  EXPECT_THAT(Util::RandomHelper::GetRandom(std::vector<Lot>{}, 1), ElementsAre(nullptr));
}

// Two digits make one channel, so 80 is 128 of 255. Text that can't be read gives a colour with
// alpha 0, which a caller can tell from black, whose alpha is 1.
TEST(UtilsColor, ReadsHexadecimal) {
  EXPECT_EQ(UtilsColor::GetColor("FF8000"), (Engine::Color{1, 128 / 255.0f, 0, 1}));
  for (const char* text : {"", "#FF8000", "FF80ZZ"})
    EXPECT_EQ(UtilsColor::GetColor(text), (Engine::Color{0, 0, 0, 0})) << text;
}

TEST(ListExtension, ReusesClonesAndHidesRows) {
  Engine::World world;
  auto& list = Engine::Templates::Current().InstantiateText(
      R"(<Object name="List"><Object name="Row" active="false"/><Object name="Content"/></Object>)",
      world.Root());
  auto& content = *list.Find("Content");
  // Writes one character per row below the content: its name, which is the id, or a dash if the
  // row is hidden.
  const auto show = [&](const std::vector<int>& ids) {
    EXPECT_EQ(ListExtension::SetScrollViewData(ids, content, *list.Find("Row")).size(), ids.size());
    std::string visible;
    for (const auto& row : content.Children()) visible += row->Active() ? row->Name() : "-";
    return visible;
  };

  EXPECT_EQ(show({1, 2, 3}), "123");
  // Surplus rows are hidden and kept. Four ids later reuse these three and need only one new
  // clone.
  EXPECT_EQ(show({7}), "7--");
  EXPECT_EQ(show({}), "---");
  EXPECT_EQ(show({4, 5, 6, 8}), "4568");
  EXPECT_EQ(UtilsGameObject::GetScenePath(&content.Child(3)), "List/Content/8");
}

TEST(UtilsTableData, ReadsBackWhatItSavedAndSkipsDamage) {
  using namespace UtilsTableData;
  Engine::PreferencesStore store;
  SaveDatas("map", std::map<int, double>{{1, 0.1}, {2, 1e300}});
  // The first number needs more than 32 bits, and the doubles above must be written with enough
  // digits to come back equal.
  SaveDatas("list", std::vector<std::int64_t>{5'000'000'000, -1});
  EXPECT_THAT(GetIntDoubleDatasFromCache("map"), ElementsAre(Pair(1, 0.1), Pair(2, 1e300)));
  EXPECT_THAT(GetLongListFromCache("list"), ElementsAre(5'000'000'000, -1));
  EXPECT_THAT(GetIntListFromCache("missing"), ElementsAre());

  // A piece without a comma is skipped, and so is the last one, which no bar closes. The integer
  // reader lets the later value of a repeated key win and reads x as 0; the string reader keeps
  // the first value.
  store.SetString("map", "1,5|alone|1,6|2,x|3,cut");
  EXPECT_THAT(GetIntIntDatasFromCache("map"), ElementsAre(Pair(1, 6), Pair(2, 0)));
  EXPECT_THAT(GetStringStringDatasFromCache("map"), ElementsAre(Pair("1", "5"), Pair("2", "x")));
}

// Calling an empty std::function would throw, so getting through the calls shows that they check
// first. The list hands over each value with its index, hence 7 with 0 and 8 with 1.
TEST(UtilsCollections, WhatIsMissingIsPassedOver) {
  std::map<int, int> seen;
  const std::function<void(const int&, const int&)> note = [&](int key, int value) { seen[key] = value; };
  const std::vector<int> list = {7, 8};
  UtilsCollections::ListDoSomething(&list, note);
  UtilsCollections::ListDoSomething(&list, {});
  UtilsCollections::DicDoSomething<std::map<int, int>>(nullptr, note);
  UtilsEvent::Excute(std::function<void(int)>(), 1);

  EXPECT_THAT(seen, ElementsAre(Pair(7, 0), Pair(8, 1)));
  EXPECT_EQ(DictionaryExtension::TryGetValue(seen, 9), 0);
  EXPECT_THAT(UtilsCollections::GetSortIntArray(-1), ElementsAre());
}

TEST(TweenExtension, RunsFromStartToEnd) {
  Engine::World world;
  std::vector<float> values;
  TweenExtension::To(
      world.Root(), [&](float value) { values.push_back(value); }, 10, 20, 0.5f);
  world.RunFor(1);

  ASSERT_FALSE(values.empty());
  // The first value may arrive a frame into the run, so it only has to be near 10. The last must
  // be exactly 20.
  EXPECT_NEAR(values.front(), 10, 1);
  EXPECT_EQ(values.back(), 20);
}

using Sounds = GameFixture;

// An unknown sound gives -1 or an empty result and no exception. An unknown group counts as muted,
// and the log names it.
TEST_F(Sounds, AreFoundByIdAndMutedByGroup) {
  using namespace SoundExtension;
  auto& sound = GameEntry::Sound();
  EXPECT_GE(PlayMusic(sound, 1), 0);
  EXPECT_TRUE(PlaySound(sound, Type::click));
  EXPECT_EQ(PlayMusic(sound, 2), -1);
  EXPECT_FALSE(PlaySound(sound, 99));

  Mute(sound, MusicGroup, true);
  EXPECT_TRUE(IsMuted(sound, MusicGroup));
  EXPECT_FALSE(IsMuted(sound, EffectGroup));
  EXPECT_TRUE(IsMuted(sound, "Voices"));
  EXPECT_TRUE(m_Log.Contains("Sound group 'Voices' is invalid."));
}

// Each request takes the next serial id, so the gap between two clicks counts the sounds asked for between
// them.
TEST_F(Sounds, TheCardDrawsChestChimesAsItsLidOpens) {
  using namespace SoundExtension;
  auto& sound = GameEntry::Sound();
  Engine::SceneObject& camera = Engine::Templates::Current().Instantiate(
      "Assets/GameMain/UI/Preview/BaoxiangCamera.prefab", m_World.Root());
  // Whatever the card asks for in its first moments falls before the first click and isn't
  // counted.
  m_World.RunFor(0.1f);
  const int before = PlaySound(sound, Type::click).value();
  camera.Find("Chest")->Get<Engine::Animator>()->Set("play", true);
  m_World.RunFor(1);
  // One of the two steps is this click's own, so the opening lid asked for exactly one sound.
  EXPECT_EQ(PlaySound(sound, Type::click), before + 2);
}

}  // namespace
}  // namespace Halvora
