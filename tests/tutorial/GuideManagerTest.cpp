/*
 * Plays tutorial steps against the running game and checks what the player would see. One fixture
 * starts on a save in the middle of the tutorial and waits for the pointer, while the other builds
 * a single optional step and hands it the form, the game and the arrow. The tests let the world
 * run until a step shows something, act as the player would, and then read the game's flags and
 * counts.
 */
#include "../simulation/game/IslandFixture.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/util/EntityExtension.h"
#include "platform/engine/scene/World.h"
#include "platform/framework/form/FormManager.h"
#include "simulation/buttons/SceneButtonUnlock.h"
#include "simulation/entity/Arrow3D.h"
#include "simulation/shop/ShopField.h"
#include "tutorial/GuideManager.h"
#include "tutorial/extras/GuideExtraSteps.h"
#include "tutorial/widgets/GuideManLogic.h"
#include "tutorial/widgets/UI_Guide.h"
#include "ui/core/forms/UIManager.h"
#include "ui/main/UI_Main.h"
#include "ui/main/hud/HudBadges.h"

namespace Halvora::Guide {
namespace {

// Searches the tree anew on each call, so it can be polled while a guide goes and another one
// comes; null means that none is active now.
GuideManLogic* ShownGuide() {
  auto guides = Engine::World::Current().Root().AllBelow<GuideManLogic>(Engine::Among::Active);
  return guides.empty() ? nullptr : guides.front();
}

/// The whole game on a save that stands at the arch's step.
class GuideManagerTest : public Game::IslandFixture {
 protected:
  GuideManagerTest() : IslandFixture(2) {}

  void SetUp() override {
    // The form's instance is tested before its pointer because the form may not be open yet. A
    // failed assertion here keeps the test body from running.
    ASSERT_TRUE(
        RunUntil([] { return UI_Guide::inst() && UI_Guide::inst()->GetUIPointer().Object().Active(); }, 30));
  }
};

TEST_F(GuideManagerTest, APrestigeDuringAStepBringsOldTamBackAndTheStepGoesOn) {
  ASSERT_NE(ShownGuide(), nullptr);
  Game().Upgrade();
  EXPECT_TRUE(RunUntil([] { return ShownGuide() != nullptr; }, 10));
  EXPECT_TRUE(GuideManager::IsGuiding());
  m_World.RunFor(1);
  EXPECT_TRUE(UI_Guide::inst()->GetDialog().Visible());
}

/// An optional step run by hand, with the guide's parts that the manager would have handed it.
class OptionalStepTest : public Game::IslandFixture {
 protected:
  template <class TStep>
  TStep& Start() {
    // The form and the arrow are asked for first and the world then runs for 0.2, since both are
    // looked up below and the step needs them from its start.
    GameEntry::UI().OpenUIForm(UIManager::GuideAssetName, "GuideGroup");
    const int arrow = EntityExtension::ShowEntity<Game::Arrow3D>(
        GameEntry::Entity(), "Assets/GameMain/prefab/scene/guide_arrow.prefab", "DefaultGroup");
    m_World.RunFor(0.2f);
    auto& step = m_World.Root().CreateChild("Step").Add<TStep>();
    step.uiGuide = UI_Guide::inst();
    step.game = &Game();
    // The cast gives null if the entity is not there or is of another type, which is why the arrow
    // is tested before each use.
    step.arrow3D = dynamic_cast<Game::Arrow3D*>(GameEntry::Entity().GetEntity(arrow));
    // The arrow starts hidden, so an active arrow later on proves that the step itself has shown
    // it.
    if (step.arrow3D) step.arrow3D->Hide();
    return step;
  }
};

TEST_F(OptionalStepTest, TheSecondShopIsOpenedWhereTheArrowPoints) {
  Game().AddMoney(Money(1e6));
  auto& step = Start<Guide_OpenShop>();
  ASSERT_TRUE(RunUntil([&] { return step.arrow3D && step.arrow3D->Object().Active(); }, 5));
  // The check is in force while the step runs and ignored again once it has finished. With exactly
  // one button available, front() below is the one the lesson is about.
  EXPECT_FALSE(Game().IgnoreAvailableButtonCheck);
  ASSERT_EQ(Game().AvailableButtons.size(), 1u);
  Game().AvailableButtons.front()->OnClick(Game());
  EXPECT_TRUE(RunUntil([&] { return step.Finished(); }, 15));
  // Shops count from 0, so index 1 is the second.
  EXPECT_NE(Game().GetShopByIndex(1), nullptr);
  EXPECT_TRUE(Game().IgnoreAvailableButtonCheck);
  EXPECT_FALSE(UI_Guide::inst()->GetMask().Block());
}

// Both boost lessons hand out one free use, so that the button they point at works at once, without a video.
TEST_F(OptionalStepTest, TheBoostLessonsGiveOneFreeUseOfTheButtonTheyPointAt) {
  const auto pointing = [] { return UI_Guide::inst()->GetUIPointer().Object().Active(); };
  auto& profit = Start<Guide_DoubleProfit>();
  ASSERT_TRUE(RunUntil(pointing, 5));
  EXPECT_EQ(UI_ButtonProfitDouble::DoubleProfitFreeTimes, 1);
  // No time passes between this call and the checks: the free use goes from 1 to 0 and the profit
  // doubles at once, which is what lets the step finish within the next 1.
  UI_Main::inst->Object().GetBelow<UI_ButtonProfitDouble>()->PlayProfitDoubleVideo();
  EXPECT_TRUE(Game().ProfitDouble());
  EXPECT_EQ(UI_ButtonProfitDouble::DoubleProfitFreeTimes, 0);
  EXPECT_TRUE(RunUntil([&] { return profit.Finished(); }, 1));

  auto& turbo = Start<Guide_SolicitVisitorSpeedUp>();
  ASSERT_TRUE(RunUntil(pointing, 5));
  EXPECT_EQ(UI_Main::SolicitVisitSpeedUpFreeTimes, 1);
  UI_Main::inst->SolicitVisitorSpeedUp();
  EXPECT_TRUE(Game().visitorSolicitController().IsTurbo());
  EXPECT_EQ(UI_Main::SolicitVisitSpeedUpFreeTimes, 0);
  EXPECT_TRUE(RunUntil([&] { return turbo.Finished(); }, 1));
}

}  // namespace
}  // namespace Halvora::Guide
