/*
 * Checks that analysis records reach two services, each in its own wording, and that one adapter
 * failing to start does not hold up the rest. The first test uses the manager that is already
 * started when the test body begins, and reads what the services logged; the captured log and a
 * cursor into it are shared, so each expectation covers just the lines since the one before. The
 * second test builds and starts a manager of its own.
 */
#include "progression/ProgressionFixture.h"
#include "progression/analytics/AnalysisManager.h"

namespace Halvora {
namespace {

using testing::ElementsAre;

/// Fails to start.
class Broken final : public IAnalysis {
 public:
  void Init() override { throw std::runtime_error("no network"); }
  void Event(const AnalysisEvent&) override {}
};

class Analytics : public ProgressionFixture {
 protected:
  /// The service lines logged since the last call.
  std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    const auto& lines = m_Log.Lines();
    // The cursor is a member, so the scan resumes where the last call stopped. Lines of other
    // origin are passed over for good.
    for (; m_Seen < lines.size(); ++m_Seen) {
      if (lines[m_Seen].Text.starts_with("[UsageStatistics]") ||
          lines[m_Seen].Text.starts_with("[Attribution]"))
        calls.push_back(lines[m_Seen].Text);
    }
    return calls;
  }

  AnalysisManager& m_Manager = GameEntry::AnalysisManager();
  std::size_t m_Seen = 0;
};

TEST_F(Analytics, BothServicesStartOnceAndHearEveryRecordInTheirOwnTerms) {
  EXPECT_THAT(Calls(), ElementsAre("[UsageStatistics]start, channel:default", "[Attribution]debug mode:true",
                                   "[Attribution]app id:net.halvora.game", "[Attribution]start"));
  // A second Init() must not start the services again, so no new line may appear.
  m_Manager.Init();
  EXPECT_THAT(Calls(), ElementsAre());

  m_Manager.Event(AnalysisEventAd("double"));
  m_Manager.Event(AnalysisEventButtonClick("get_card"));
  m_Manager.Event(AnalysisEventStoreKeeper(7, 3));
  m_Manager.Event(AnalysisEventCommodityLevelUp(2, 15));
  // A plain record is of none of the four kinds above and must reach neither service: the eight
  // lines below are two for each earlier record.
  m_Manager.Event(AnalysisEvent());
  EXPECT_THAT(Calls(), ElementsAre("[UsageStatistics]event:play_video label:double",
                                   "[Attribution]event:af_ad_view af_adrev_ad_type=double",
                                   "[UsageStatistics]event:get_card",
                                   "[Attribution]event:af_content_view af_content_type=get_card",
                                   "[UsageStatistics]event:storekeeper_upgrade",
                                   "[Attribution]event:af_level_achieved af_level=3 af_manager_id=7",
                                   "[UsageStatistics]event:commodity_upgrade",
                                   "[Attribution]event:af_level_achieved af_commodity_id=2 af_level=15"));
}

TEST_F(Analytics, AnAdapterThatFailsToStartIsReportedAndTheOthersStart) {
  AnalysisManager manager;
  // The failing adapter goes in first, so the two behind it start only if Init() carries on after
  // the exception.
  manager.Add(std::make_unique<Broken>());
  manager.Add(std::make_unique<AnalysisGameTracking>());
  auto platform = std::make_unique<AnalysisPlatform>();
  // Moving the pointer leaves the adapter itself in place, so this reference still reaches it
  // afterwards.
  AnalysisPlatform& checked = *platform;
  manager.Add(std::move(platform));
  manager.Init();
  EXPECT_TRUE(m_Log.Contains(Engine::Log::Level::Error, "[AnalysisManager]Init error: $no network"));
  EXPECT_TRUE(m_Log.Contains("[GameTracking]start, app id:'' channel:default"));
  EXPECT_TRUE(checked.app);
}

}  // namespace
}  // namespace Halvora
