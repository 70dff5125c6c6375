/*
 * Drives the real launch scene frame by frame and checks the order of startup, when the record is
 * saved, what a faulty asset file does and how host messages are handled. Game time moves only
 * when a test runs frames, so each run call sets the moment whose state is checked next. Tests
 * that spoil a file work on a temporary copy of the assets, and must spoil it before the first
 * frame.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "GameFixture.h"
#include "foundation/records/PlayerData.h"
#include "foundation/startup/HostMessageReceiver.h"
#include "foundation/startup/ProcedureLaunch.h"
#include "foundation/startup/ProcedurePlay.h"
#include "platform/engine/assets/Assets.h"
#include "progression/analytics/AnalysisManager.h"
#include "progression/video/AdvertisementComponent.h"

namespace Halvora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Startup = LaunchFixture;

TEST_F(Startup, RunsLaunchPreloadAndPlay) {
  m_World.RunFrame();
  EXPECT_TRUE(GameEntry::Procedure().IsIn<ProcedureLaunch>());

  // This wait and the next straddle the change to play, which falls between 4.9 and 5.3 seconds
  // after the first frame. The record is already loaded while preloading still runs.
  m_World.RunFor(4.9f);
  EXPECT_TRUE(GameEntry::Procedure().IsIn<ProcedurePreload>());
  EXPECT_TRUE(GameEntry::playerData);
  EXPECT_TRUE(m_World.Root().Search("EntryCamera"));

  m_World.RunFor(0.4f);
  EXPECT_TRUE(GameEntry::Procedure().IsIn<ProcedurePlay>());
  EXPECT_TRUE(m_World.Root().Search("GameScene"));
  EXPECT_FALSE(m_World.Root().Search("EntryCamera"));
  EXPECT_THAT(m_Log.Faults(), ElementsAre());
}

TEST_F(Startup, PauseAndQuitSaveOnlyOnceTheRecordIsLoaded) {
  // A save would overwrite this text, so its survival shows that neither the pause nor the quit
  // wrote anything.
  m_Preferences.SetString("PlayerData", "untouched");
  m_World.RunFrame();
  m_World.SetPaused(true);
  m_World.SetPaused(false);
  m_World.Quit();
  EXPECT_EQ(m_Preferences.GetString("PlayerData"), "untouched");

  m_Preferences.DeleteAll();
  m_World.RunFor(1);
  m_World.SetPaused(true);
  EXPECT_TRUE(m_Preferences.HasKey("PlayerData"));

  // Removes what the pause saved, so the key can only come back through the quit.
  m_Preferences.DeleteAll();
  m_World.Quit();
  EXPECT_TRUE(m_Preferences.HasKey("PlayerData"));
}

/// The game over a copy of its assets, one file of which is spoilt.
class SpoiltStartup : public Startup {
 protected:
  // Removing a folder that was never made is no error, so this also works for a test that spoils
  // nothing.
  ~SpoiltStartup() override { std::filesystem::remove_all(m_Folder); }

  /// Replaces the file's text with what `spoil` makes of it.
  void Spoil(std::string_view file, const std::function<void(std::string&)>& spoil) {
    auto& assets = Engine::Assets::Current();
    // The source is looked up before SetFolder moves all lookups to the copy, and the file to
    // spoil after it, so the shipped assets stay as they are.
    std::filesystem::copy(assets.Path("Assets/"), m_Folder, std::filesystem::copy_options::recursive);
    assets.SetFolder(m_Folder);
    const std::filesystem::path path = assets.Path(file);
    std::string text;
    {
      // The braces close the reader before the same path is opened for writing.
      std::ifstream in(path);
      text.assign(std::istreambuf_iterator<char>(in), {});
    }
    spoil(text);
    std::ofstream(path) << text;
  }

  // The process id keeps test processes that run side by side out of each other's folder.
  const std::filesystem::path m_Folder =
      std::filesystem::path(testing::TempDir()) / fmt::format("halvora-assets-{}", getpid());
};

TEST_F(SpoiltStartup, AFaultyTableIsReportedWithItsRowAndTheGameWaits) {
  Spoil("GameMain/GameDataTables/Audio.csv", [](std::string& text) { text += "bell,ten,bell.wav\n"; });
  // A normal start reaches play in under 6 seconds, so still preloading after 10 means that the
  // game is waiting.
  m_World.RunFor(10);

  EXPECT_TRUE(GameEntry::Procedure().IsIn<ProcedurePreload>());
  EXPECT_FALSE(GameEntry::playerData);
  EXPECT_THAT(m_Log.Faults(), ElementsAre(HasSubstr("bell,ten,bell.wav")));
  EXPECT_TRUE(m_Log.Contains("Can not load data table 'Audio'"));
  // One faulty table does not keep the others from loading.
  EXPECT_TRUE(m_Log.Contains("Load data table 'Purchaser' OK."));
}

TEST_F(SpoiltStartup, ASpoiltDictionaryIsReportedWithItsKeyAndTheGameWaitsOnTheLoadingForm) {
  Spoil("GameMain/Localization/English/Dictionaries/Default.xml", [](std::string& text) {
    const std::size_t first = text.find("<String ");
    // A failed assertion leaves only this lambda; the test itself runs on.
    ASSERT_NE(first, std::string::npos);
    // The new entry goes in ahead of all others, so the dictionary's own entry for the key comes
    // second and is refused as a duplicate.
    text.insert(first, R"(<String Key="shop.icecream" Value="Ice Cream"/>)");
  });
  m_World.RunFor(10);

  EXPECT_TRUE(GameEntry::Procedure().IsIn<ProcedurePreload>());
  EXPECT_FALSE(GameEntry::playerData);
  EXPECT_THAT(m_Log.Faults(), ElementsAre(HasSubstr("'shop.icecream'")));
  EXPECT_TRUE(m_Log.Contains("Can not load dictionary 'Default'"));
  Engine::SceneObject* loading = m_World.Root().Search("UI_Loading");
  ASSERT_TRUE(loading);
  EXPECT_TRUE(loading->ActiveInTree());
  const Engine::SceneObject* logo = loading->Find("SafeArea/logo");
  ASSERT_TRUE(logo);
  EXPECT_TRUE(logo->ActiveInTree());
}

// Counts how often the statistics start it.
struct CountedAnalysis : IAnalysis {
  explicit CountedAnalysis(int& started) : started(started) {}
  void Init() override { ++started; }
  void Event(const AnalysisEvent&) override {}
  // Refers to the test's own counter, because the statistics take ownership of this object.
  int& started;
};

TEST_F(Startup, APermissionMessageStartsTheStatisticsOnce) {
  int started = 0;
  GameEntry::AnalysisManager().Add(std::make_unique<CountedAnalysis>(started));
  // Before the first frame nothing has started them yet.
  m_World.HostMessage.Emit("permission:any");
  EXPECT_EQ(started, 1);
  // The first frame would start the statistics by itself, but must not do so again after the
  // message, nor may a second message.
  m_World.RunFrame();
  m_World.HostMessage.Emit("permission");
  EXPECT_EQ(started, 1);
}

TEST_F(Startup, HostMessagesReachTheVideoAndTheStatistics) {
  m_World.RunFrame();
  auto& video = GameEntry::Advertisement();
  std::vector<std::string> heard;
  for (const char* message : {"ad:error", "ad", "ad:a:b", "advert:x", ""}) {
    video.PlayRewardVideo([&](bool paid) { heard.push_back(paid ? "paid" : "unpaid"); });
    // The stand-in's card is up; the host's answer comes first.
    m_World.HostMessage.Emit(message);
    if (video.Playing()) heard.push_back("open");
    // Long enough for an unanswered card to finish and pay. A request the host has already
    // answered must add no second entry in this time.
    m_World.RunFor(4);
  }
  // The error answer is unpaid; "ad" and "ad:a:b" both pay. "advert:x" and the empty message are
  // not for the video, so each leaves it open until the card pays by itself, which gives the two
  // pairs of open and paid.
  EXPECT_THAT(heard, ElementsAre("unpaid", "paid", "paid", "open", "paid", "open", "paid"));

  const auto starts = [&] {
    return std::ranges::count_if(m_Log.Lines(), [](const auto& line) {
      return line.Text == "[AnalysisStatistics]started, channel:default";
    });
  };
  EXPECT_EQ(starts(), 1);

  // The video service hears of every pause and return.
  m_World.SetPaused(true);
  m_World.SetPaused(false);
  EXPECT_TRUE(m_Log.Contains("[Mediation]paused:true"));
  EXPECT_TRUE(m_Log.Contains("[Mediation]paused:false"));
}

}  // namespace
}  // namespace Halvora
