#include "platform/engine/input/Pointer.h"
#include "platform/services/Mediation.h"
#include "platform/services/VideoStandInCard.h"
#include "progression/ProgressionFixture.h"
#include "progression/achievements/AchievementComponent.h"
#include "progression/video/AdvertisementComponent.h"

namespace Halvora {
namespace {

using testing::ElementsAre;

class Video : public ProgressionFixture {
 protected:
  Video() { GameEntry::Achievement().Load(); }

  // Notes the answer at the moment the callback runs, adding " closed" if Playing() is already
  // false by then.
  void Ask(const std::string& who) {
    m_Video.PlayRewardVideo([this, who](bool paid) {
      m_Heard.push_back(who + (paid ? " paid" : " unpaid") + (m_Video.Playing() ? "" : " closed"));
    });
  }
  // Returns -1 if there is no such achievement, so that a missing one is not mistaken for a count
  // of 0.
  double VideosCounted() {
    for (IAchievement* achievement : GameEntry::Achievement().GetAchievementList(0)) {
      if (achievement->Type() == AchievementType::PlayAdVideo) return achievement->State().Value;
    }
    return -1;
  }
  // The cast to a reference throws if another kind of mediation is installed.
  Services::LocalMediation& Local() {
    return dynamic_cast<Services::LocalMediation&>(Services::Mediation::Current());
  }

  AdvertisementComponent& m_Video = GameEntry::Advertisement();
  std::vector<std::string> m_Heard;
};

TEST_F(Video, WithoutAVideoTheCallerHearsNoAtOnce) {
  Local().SetEnding(Services::VideoEnding::None);
  // Moves the game time off zero, so that the finishing time checked below has to be set.
  m_World.RunFor(0.5f);
  Ask("a");
  // There is no " closed" here: Playing() is still true while the callback runs and turns false
  // afterwards.
  EXPECT_THAT(m_Heard, ElementsAre("a unpaid"));
  EXPECT_FALSE(m_Video.Playing());
  EXPECT_FLOAT_EQ(m_Video.lastPlayFinishedTime, static_cast<float>(m_World.Time()));
  EXPECT_EQ(VideosCounted(), 0);
}

TEST_F(Video, TheCardPaysAfterItsCountdownAndACancelPaysNothing) {
  Ask("a");
  EXPECT_TRUE(m_Video.Playing());
  EXPECT_TRUE(Local().Card());
  // The card must still be silent at 2.9 s and have paid by 3.1 s.
  m_World.RunFor(2.9f);
  EXPECT_THAT(m_Heard, ElementsAre());
  m_World.RunFor(0.2f);
  EXPECT_THAT(m_Heard, ElementsAre("a paid"));
  EXPECT_FALSE(m_Video.Playing());
  EXPECT_EQ(VideosCounted(), 1);

  Ask("b");
  m_World.RunFor(1);
  Local().Card()->GetBelow<Services::VideoStandInCard>()->Cancel();
  // Time enough for the full countdown, which must not pay after the cancel.
  m_World.RunFor(3);
  Local().SetEnding(Services::VideoEnding::Cancel);
  Ask("c");
  m_World.RunFor(3);
  Local().SetEnding(Services::VideoEnding::Fail);
  // A failing video answers within the request itself, so no time is run before the check.
  Ask("d");
  EXPECT_THAT(m_Heard, ElementsAre("a paid", "b unpaid", "c unpaid", "d unpaid"));
  EXPECT_EQ(VideosCounted(), 1);
}

TEST_F(Video, AnAnswerInTheBackgroundWaitsForTheReturnAndOnlyTheLastCounts) {
  Ask("a");
  m_World.SetPaused(true);
  // Both answers arrive while paused. The later one replaces the earlier, and a bare "ad:" means
  // success, so the caller is paid on return.
  m_World.HostMessage.Emit("ad:error");
  m_World.HostMessage.Emit("ad:");
  EXPECT_FALSE(m_Video.Playing());
  EXPECT_THAT(m_Heard, ElementsAre());
  m_World.SetPaused(false);
  EXPECT_THAT(m_Heard, ElementsAre("a paid closed"));
  // The card's own answer then finds no one waiting, and counts for nothing.
  m_World.RunFor(3.5f);
  EXPECT_THAT(m_Heard, ElementsAre("a paid closed"));
  EXPECT_EQ(VideosCounted(), 1);
}

TEST_F(Video, ANewRequestDropsTheOpenOne) {
  Ask("a");
  // The second request takes the place of the first, whose caller hears nothing at all. The first
  // success answers "b"; the second finds no one waiting and is not counted.
  Ask("b");
  m_World.HostMessage.Emit("ad:success");
  m_World.HostMessage.Emit("ad:success");
  EXPECT_THAT(m_Heard, ElementsAre("b paid"));
  EXPECT_EQ(VideosCounted(), 1);
}

TEST_F(Video, AnAnswerThatNoVideoAskedForCountsForNoTask) {
  // These must neither count nor be kept as an answer for the request that follows.
  for (const char* answer : {"ad:", "ad:success", "ad:error"}) m_World.HostMessage.Emit(answer);
  EXPECT_EQ(VideosCounted(), 0);
  Ask("a");
  m_World.HostMessage.Emit("ad:success");
  m_World.HostMessage.Emit("ad:success");
  EXPECT_THAT(m_Heard, ElementsAre("a paid"));
  EXPECT_EQ(VideosCounted(), 1);
}

TEST_F(Video, AFailingCallbackIsReportedAndTheVideoIsNotCounted) {
  m_Video.PlayRewardVideo([](bool) { throw std::runtime_error("the grant broke"); });
  m_World.HostMessage.Emit("ad:success");
  EXPECT_TRUE(m_Log.Contains("[AdvertisementComponent]DoCallback failed:the grant broke"));
  // The exception is caught and logged, the count is left out, and the component is ready for
  // another request.
  EXPECT_EQ(VideosCounted(), 0);
  EXPECT_FALSE(m_Video.Playing());
}

/// Sends only what the test tells it to.
class ScriptedMediation final : public Services::Mediation {
 public:
  void Init(std::string_view, std::string_view) override {}
  bool IsRewardedVideoAvailable() const override { return true; }
  void ShowRewardedVideo() override {}
  void OnApplicationPause(bool) override {}
};

TEST_F(Video, TheFirstDecidingNotificationAnswers) {
  Services::Mediation::Install(std::make_unique<ScriptedMediation>());
  Services::Mediation& mediation = Services::Mediation::Current();
  // The helper is added after the scripted mediation is installed, as it has to hear that one's
  // notifications.
  m_Video.Attach(m_Video.Object().Add<MediationAdvertisementHelper>());

  Ask("a");
  mediation.VideoOpened.Emit();
  // Opening decides nothing. Closing before any reward settles the request as unpaid, and the
  // reward after it comes too late; for "b" the reward comes first and the closing changes
  // nothing.
  mediation.VideoClosed.Emit();
  mediation.VideoRewarded.Emit("place");
  Ask("b");
  mediation.VideoRewarded.Emit("place");
  mediation.VideoClosed.Emit();
  Ask("c");
  mediation.ShowFailed.Emit("no fill");
  EXPECT_THAT(m_Heard, ElementsAre("a unpaid", "b paid", "c unpaid"));
  EXPECT_TRUE(m_Log.Contains("[Mediation]video rewarded:place"));
  EXPECT_TRUE(m_Log.Contains("[Mediation]show failed:no fill"));
}

}  // namespace
}  // namespace Halvora
