/*
 * Plays a reward video against a simulator and checks when it pays. The fixture attaches the
 * simulator, a request stores its answer in the fixture, and the test advances world time by hand.
 */
#include "GameFixture.h"
#include "platform/framework/form/FormManager.h"
#include "progression/video/AdvertisementComponent.h"
#include "ui/rewards/video/UI_AdRewardVideo.h"

namespace Halvora {
namespace {

TEST(SimulatedVideoLabel, CountsWholeSecondsRoundedUp) {
  for (const auto& [left, label] :
       {std::pair{10.0f, "跳过(10s)"}, {9.2f, "跳过(10s)"}, {1.0f, "跳过(1s)"}, {0.4f, "跳过(1s)"}}) {
    // 9.2 still reads 10s, and 0.4 reads 1s instead of 0s.
    EXPECT_EQ(UI_AdRewardVideo::Label(left), label) << left;
  }
}

class SimulatedVideo : public GameFixture {
 protected:
  SimulatedVideo() {
    auto& simulator = m_World.Root().CreateChild("Simulator").Add<EditorAdvertisementSimulator>();
    GameEntry::Advertisement().Attach(simulator);
  }

  /// Asks for a video and returns where its answer goes.
  std::optional<bool>& Ask() {
    GameEntry::Advertisement().PlayRewardVideo([this](bool paid) { m_Answer = paid; });
    m_World.RunFor(0.1f);
    return m_Answer;
  }

  UI_AdRewardVideo* Form() const {
    return dynamic_cast<UI_AdRewardVideo*>(GameEntry::UI().GetUIForm(UI_AdRewardVideo::AssetPath));
  }

  std::optional<bool> m_Answer;
};

TEST_F(SimulatedVideo, PaysOutWhenItsTenSecondsRunOutOrWhenItIsSkipped) {
  ASSERT_FALSE(Ask());
  ASSERT_NE(Form(), nullptr);
  // With the 0.1 s run in Ask this makes 9.6 s; the next 0.6 s passes ten. An answer of false
  // would also fail the check, as only an empty optional converts to false.
  m_World.RunFor(9.5f);
  EXPECT_FALSE(m_Answer);
  m_World.RunFor(0.6f);
  EXPECT_EQ(m_Answer, true);
  EXPECT_EQ(Form(), nullptr);

  // The earlier payout would otherwise fail the next empty check.
  m_Answer.reset();
  ASSERT_FALSE(Ask());
  Form()->Close();
  EXPECT_EQ(m_Answer, true);
}

}  // namespace
}  // namespace Halvora
