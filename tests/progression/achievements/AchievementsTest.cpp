/*
 * Checks how counted events move achievements through their stages and how that progress is stored
 * as JSON under the Achievement setting. The goals come from the fixture's small table. Count
 * sends an event to the component, and Find and Ids read the result. The storage tests put a
 * record in the store, call Load and compare the states and the log. Load has already run once in
 * the constructor, so a changed record takes effect with the next Load.
 */
#include "progression/ProgressionFixture.h"
#include "progression/achievements/AchievementComponent.h"

namespace Halvora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Achievements : public ProgressionFixture {
 protected:
  Achievements() { m_Achievements.Load(); }

  IAchievement& Find(const std::string& id) {
    // The list for island 1 also holds the achievements of all islands, so both 0_ and 1_ ids can
    // be found here.
    for (IAchievement* achievement : m_Achievements.GetAchievementList(1)) {
      if (achievement->Id() == id) return *achievement;
    }
    // An unknown id throws, since there is no achievement to return a reference to.
    throw std::logic_error("no achievement " + id);
  }
  std::vector<std::string> Ids(int island) {
    std::vector<std::string> ids;
    for (IAchievement* achievement : m_Achievements.GetAchievementList(island))
      ids.push_back(achievement->Id());
    return ids;
  }
  void Count(AchievementType kind, double value, int island = 0) {
    m_Achievements.OnEvent(nullptr, CountedEvent{kind, value}, island);
  }

  AchievementComponent& m_Achievements = GameEntry::Achievement();
};

TEST_F(Achievements, GroupsBecomeAchievementsByIslandAndUnknownKindsAreSkipped) {
  // An id joins island and group: rows 11 and 12, island 0 and group 1, become 0_1. Group 2 is
  // missing because its first row has the unknown kind 9; row 32, of a known kind, goes with it.
  EXPECT_THAT(Ids(0), ElementsAre("0_1", "0_3", "0_4", "0_5"));
  EXPECT_THAT(Ids(1), ElementsAre("0_1", "0_3", "0_4", "0_5", "1_1"));
  // Rows 21 and 22 share island 1 and group 1, so they are two stages of one achievement.
  EXPECT_EQ(Find("1_1").AchiLevel(), 2);
}

TEST_F(Achievements, StagesShareOneValueUntilTheLastIsClaimed) {
  IAchievement& money = Find("0_1");
  Count(AchievementType::CollectMoney, 60);
  // Zero, a negative amount and another kind leave the count at 60, so progress is 60 / 100 = 0.6.
  Count(AchievementType::CollectMoney, 0);
  Count(AchievementType::CollectMoney, -500);
  Count(AchievementType::UpgradeCounter, 500);
  EXPECT_FLOAT_EQ(money.Progress(), 0.6f);
  EXPECT_EQ(money.CurrentStateDesc(), "60 / 100");
  EXPECT_EQ(money.Description(), "money 100");

  // 60 + 1040 = 1100 passes the goal of 100, but the text stops at the goal.
  Count(AchievementType::CollectMoney, 1040);
  EXPECT_TRUE(money.Reached());
  EXPECT_EQ(money.CurrentStateDesc(), "100 / 100");
  EXPECT_EQ(money.CoinBonus().Value(), 5);
  // Claims the stage with goal 100 and goes on to the one with goal 1000. The count of 1100
  // carries over.
  money.NextAchi();
  // The value already meets the next goal.
  EXPECT_EQ(std::tuple(money.CurrentLevel(), money.Reached(), money.Fetched()), std::tuple(1, true, false));
  EXPECT_EQ(money.CurrentStateDesc(), "1K / 1K");
  // No stage follows index 1, so the level stays and Fetched turns true instead.
  money.NextAchi();
  EXPECT_EQ(std::tuple(money.CurrentLevel(), money.Reached(), money.Fetched()), std::tuple(1, true, true));
  EXPECT_FALSE(m_Achievements.TaskCanComplete(0));
}

TEST_F(Achievements, EachKindCountsByItsOwnRule) {
  // Managers keep the highest value, so 4 after 7 changes nothing. Two customers of 1 leave 20,
  // ten for each, which meets the goal of 0_5.
  Count(AchievementType::UpgradeManager, 7);
  Count(AchievementType::UpgradeManager, 4);
  Count(AchievementType::ServiceCustomer, 1);
  Count(AchievementType::ServiceCustomer, 1);
  EXPECT_EQ(Find("0_4").State().Value, 7);
  EXPECT_EQ(Find("0_5").State().Value, 20);
  EXPECT_TRUE(m_Achievements.TaskCanComplete(1));
}

TEST_F(Achievements, AVideoWithoutAnIslandGameReachesOnlyTheAchievementsOfAllIslands) {
  Count(AchievementType::PlayAdVideo, 1);
  EXPECT_EQ(Find("0_3").State().Value, 1);
  EXPECT_EQ(Find("1_1").State().Value, 0);
  // With island 1 given, the event counts for that island's achievement as well as the common one.
  Count(AchievementType::PlayAdVideo, 1, 1);
  EXPECT_EQ(Find("0_3").State().Value, 2);
  EXPECT_EQ(Find("1_1").State().Value, 1);
  EXPECT_TRUE(m_Log.Contains(Engine::Log::Level::Error, "Done"));
}

TEST_F(Achievements, ProgressSurvivesARestartButNotASaveBeforeLoading) {
  m_Store.SetString("Achievement", "kept");
  // A component that has not loaded holds no progress, so its Save must leave the stored record
  // alone.
  AchievementComponent unloaded;
  unloaded.Save();
  EXPECT_EQ(m_Store.GetString("Achievement"), "kept");

  Count(AchievementType::CollectMoney, 150);
  Find("0_1").NextAchi();
  // Pausing is what writes the record here; Save is not called.
  m_World.SetPaused(true);
  // The 86 characters end just before the first Value, so the number's notation is not compared.
  EXPECT_EQ(m_Store.GetString("Achievement").substr(0, 86),
            R"({"_keys":["0_1","0_3","0_4","0_5","1_1"],"_values":[{"currentIndex":1,"fetched":false,)");

  m_Achievements.Load();
  EXPECT_EQ(Find("0_1").State(), (AchievementState{1, false, 150}));
  EXPECT_EQ(Find("0_3").State(), AchievementState());
}

TEST_F(Achievements, StoredTasksThatTheTableLacksAreWrittenBackWhereTheyStood) {
  // The table knows neither 9_1 nor the number 7. Both entries must come back in place, with the
  // additional field "more" and the bare "x" intact, so the whole text is compared.
  const std::string stored =
      R"({"_keys":["0_1","9_1","0_3","0_4","0_5","1_1",7],"_values":[{"currentIndex":1,"fetched":false,"Value":5.0},)"
      R"({"currentIndex":4,"fetched":true,"Value":1e+300,"more":[1]},)"
      R"({"currentIndex":0,"fetched":false,"Value":0.0},{"currentIndex":0,"fetched":false,"Value":0.0},)"
      R"({"currentIndex":0,"fetched":false,"Value":0.0},{"currentIndex":0,"fetched":false,"Value":0.0},"x"]})";
  m_Store.SetString("Achievement", stored);
  m_Achievements.Load();
  EXPECT_EQ(Find("0_1").State(), (AchievementState{1, false, 5}));
  EXPECT_TRUE(m_Log.Contains("the Achievement table has no row for the stored task 9_1"));
  EXPECT_TRUE(m_Log.Contains("the Achievement table has no row for the stored task 7"));
  m_Achievements.Save();
  EXPECT_EQ(m_Store.GetString("Achievement"), stored);
  EXPECT_THAT(m_Log.Faults(), testing::IsEmpty());
}

TEST_F(Achievements, StoredProgressThatDoesNotFitIsMendedOrDropped) {
  struct Case {
    const char* stored;
    AchievementState money;
    const char* logged;
  };
  // The table has two stages for 0_1, so index 7 becomes 1 and -3 becomes 0, where fetched is
  // cleared too. Fields of the wrong type fall back to 0 and false. Two keys with one value, or
  // text that is not JSON, lose the whole record.
  const Case cases[] = {
      {R"({"_keys":["0_1"],"_values":[{"currentIndex":7,"fetched":true,"Value":5}]})",
       {1, true, 5},
       "goes on from stage 1"},
      {R"({"_keys":["0_1"],"_values":[{"currentIndex":-3,"fetched":true,"Value":5}]})",
       {0, false, 5},
       "goes on from stage 0"},
      {R"({"_keys":["0_1"],"_values":[{"currentIndex":"1","fetched":1,"Value":"lots"}]})",
       {0, false, 0},
       "has a stored currentIndex of the wrong type"},
      {R"({"_keys":["0_1","0_3"],"_values":[{"currentIndex":1,"fetched":false,"Value":5}]})",
       {},
       "do not pair up"},
      {"not json", {}, "counting starts afresh"},
  };
  for (const Case& test : cases) {
    m_Store.SetString("Achievement", test.stored);
    m_Achievements.Load();
    EXPECT_EQ(Find("0_1").State(), test.money) << test.stored;
    EXPECT_TRUE(m_Log.Contains(test.logged)) << test.stored;
  }
  // A record that cannot be read at all is kept aside and is a fault; a mended value is not.
  EXPECT_THAT(m_Log.Faults(), ElementsAre(HasSubstr("do not pair up"), HasSubstr("counting starts afresh")));
  // Two cases are unreadable, and the second finds the first name taken, so its copy gets the
  // suffix .1.
  EXPECT_EQ(m_Store.GetString("Achievement.damaged"), cases[3].stored);
  EXPECT_EQ(m_Store.GetString("Achievement.damaged.1"), "not json") << "the earlier copy stays";
}

}  // namespace
}  // namespace Halvora
