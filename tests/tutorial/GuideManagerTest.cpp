#include "../simulation/game/IslandFixture.h"
#include "platform/engine/scene/World.h"
#include "tutorial/GuideManager.h"
#include "tutorial/widgets/GuideManLogic.h"
#include "tutorial/widgets/UI_Guide.h"

namespace Halvora::Guide {
namespace {

GuideManLogic* ShownGuide() {
  auto guides = Engine::World::Current().Root().AllBelow<GuideManLogic>(Engine::Among::Active);
  return guides.empty() ? nullptr : guides.front();
}

/// The whole game on a save that stands at the arch's step.
class GuideManagerTest : public Game::IslandFixture {
 protected:
  GuideManagerTest() : IslandFixture(2) {}

  void SetUp() override {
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

}  // namespace
}  // namespace Halvora::Guide
