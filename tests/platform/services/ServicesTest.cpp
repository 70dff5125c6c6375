/*
 * Runs the local versions of the video, statistics and attribution services. The video tests play
 * a countdown card over a small island, driven by taps and frames, and compare the words that the
 * mediation's signals add to heard. Notes shows whether the button in the corner was clicked. The
 * statistics test instead compares the log as a whole.
 */
#include "platform/engine/host/Log.h"
#include "platform/engine/input/PanZoomCamera.h"
#include "platform/engine/input/PointerFixture.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/widgets/Text.h"
#include "platform/services/Attribution.h"
#include "platform/services/Mediation.h"
#include "platform/services/ServiceComponents.h"
#include "platform/services/UsageStatistics.h"
#include "platform/services/VideoStandInCard.h"

namespace Services {
namespace {

using testing::ElementsAre;

/// An island with a button on screen, and the mediation stand-in's notifications written down.
class StandIns : public Engine::PointerFixture {
 protected:
  StandIns() {
    RegisterServiceComponents(Engine::ComponentRegistry::Current());
    Engine::Templates::Current().InstantiateText(R"xml(
      <Object name="Island">
        <Object name="Rig" at="0 50 -50">
          <PanZoomCamera boundsMin="-40 -40" boundsMax="40 40" minSize="10" maxSize="40"/>
          <Object name="Eye" rotate="45 0 0"><Camera/></Object>
        </Object>
        <Object name="Lawn"><BoxCollider size="200 0.1 200"/></Object>
      </Object>)xml",
                                                 world.Root());
    Show(R"xml(<Object name="Corner" anchor="0 0" at="100 100" size="150 150">
                 <Image/><Button click="Diary.Note(corner)"/>
               </Object>)xml");
    m_Picking = Named("Rig").Get<Engine::PanZoomCamera>()->Picked.Connect(
        [this](const Engine::RayHit&) { heard.push_back("island"); });

    Mediation& mediation = Mediation::Current();
    // The returned handler takes any arguments, so one helper fits signals of different shapes. It
    // holds its own copy of word, which would otherwise end with the outer call.
    const auto note = [this](std::string word) { return [this, word](auto&&...) { heard.push_back(word); }; };
    m_Connections.push_back(mediation.VideoOpened.Connect(note("opened")));
    m_Connections.push_back(mediation.VideoStarted.Connect(note("started")));
    m_Connections.push_back(mediation.VideoEnded.Connect(note("ended")));
    m_Connections.push_back(mediation.VideoRewarded.Connect(note("rewarded")));
    m_Connections.push_back(mediation.VideoClosed.Connect(note("closed")));
    m_Connections.push_back(mediation.ShowFailed.Connect(note("failed")));
  }

  // The cast to a reference throws if the current mediation is not the local one, so a wrong setup
  // shows at once.
  LocalMediation& Local() { return dynamic_cast<LocalMediation&>(Mediation::Current()); }
  std::string CountdownText() { return Named("Seconds").Get<Engine::Text>()->Content(); }

  Engine::Log::Capture log;
  std::vector<std::string> heard;

 private:
  Engine::Connection m_Picking;
  std::vector<Engine::Connection> m_Connections;
};

TEST_F(StandIns, TheCardCountsDownOverEverythingAndThenPays) {
  // The first tap lands beside the button, on the island, and the second on the button. One
  // "island" is expected, so a click on the button must not reach the island as well.
  Tap({300, 1500});
  Tap({175, 175});
  EXPECT_THAT(heard, ElementsAre("island"));
  EXPECT_EQ(Notes(), "corner");
  heard.clear();

  Local().ShowRewardedVideo();
  world.RunFrame();
  EXPECT_EQ(CountdownText(), "3");
  // The same two taps as before, now with the card up: neither the island nor the button may get
  // one.
  Tap({300, 1500});
  Tap({175, 175});
  // 1.1 seconds carry the countdown past its first whole second, from 3 to 2.
  world.RunFor(1.1f);
  EXPECT_EQ(CountdownText(), "2");
  EXPECT_THAT(heard, ElementsAre("opened", "started"));
  EXPECT_EQ(Notes(), "");

  // 1.1 + 2 = 3.1 seconds, just past the countdown of 3, so the video ends, pays and closes, in
  // that order.
  world.RunFor(2);
  EXPECT_THAT(heard, ElementsAre("opened", "started", "ended", "rewarded", "closed"));
  EXPECT_FALSE(Local().Card());
  world.RunFrame();
  // With the card gone, the same tap reaches the button again.
  Tap({175, 175});
  EXPECT_EQ(Notes(), "corner");
}

TEST_F(StandIns, EachWayOfEndingSendsItsNotifications) {
  struct Case {
    VideoEnding ending;
    bool pressCancel;
    std::vector<std::string> heard;
  };
  // The first case would pay if left alone, but pressing Cancel closes it without "ended" or
  // "rewarded". The second comes to the same without a press. The third fails before anything
  // opens.
  const Case cases[] = {
      {VideoEnding::Reward, true, {"opened", "started", "closed"}},
      {VideoEnding::Cancel, false, {"opened", "started", "closed"}},
      {VideoEnding::Fail, false, {"failed"}},
  };
  for (const Case& test : cases) {
    heard.clear();
    Local().SetEnding(test.ending);
    Local().ShowRewardedVideo();
    // Half a second leaves the card open, so its Cancel button can be found and tapped before the
    // countdown ends.
    world.RunFor(0.5f);
    if (test.pressCancel) {
      const Engine::Vec2 button(Named("Cancel").Position());
      Tap(button);
    }
    // Longer than the whole countdown, so a reward that still came after a cancel would be caught.
    world.RunFor(4);
    EXPECT_EQ(heard, test.heard) << static_cast<int>(test.ending);
  }
  Local().SetEnding(VideoEnding::None);
  // With the ending None there is no video to offer.
  EXPECT_FALSE(Local().IsRewardedVideoAvailable());
}

TEST_F(StandIns, StatisticsAndAttributionWriteEachCallButNoKey) {
  UsageStatistics& statistics = UsageStatistics::Current();
  // The key goes in, but the line written shows just the channel.
  statistics.Start("0123456789abcdef01234567", "default");
  statistics.Event("play_video", "double");
  // Without a label the line ends after the event's name.
  statistics.Event("get_card");
  statistics.StartLevel("guide-3");
  Attribution& attribution = Attribution::Current();
  // Setting the key writes no line at all; the first attribution line comes from Start.
  attribution.SetDeveloperKey("SecretDeveloperKeyAbcd");
  attribution.Start("SecretDeveloperKeyAbcd");
  attribution.TrackEvent(Attribution::LevelAchieved, {{"af_level", "2"}, {"af_manager_id", "7"}});
  Local().Init("89abcdef", "rewardedvideo");

  std::vector<std::string> lines;
  // The texts are compared as a complete list, so an additional line, or a key inside one, fails
  // the test.
  for (const auto& line : log.Lines()) lines.push_back(line.Text);
  EXPECT_THAT(
      lines,
      ElementsAre("[UsageStatistics]start, channel:default", "[UsageStatistics]event:play_video label:double",
                  "[UsageStatistics]event:get_card", "[UsageStatistics]start level:guide-3",
                  "[Attribution]start", "[Attribution]event:af_level_achieved af_level=2 af_manager_id=7",
                  "[Mediation]init, ad unit:rewardedvideo"));
}

}  // namespace
}  // namespace Services
