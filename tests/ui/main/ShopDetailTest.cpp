/*
 * Checks the shop dialogs against a live island: how one slides and closes, which level steps it
 * offers, when research is reported and when greyed buttons wake. A form is fetched 0.05 s after
 * opening, early enough to find a slide still under way. Tests then set money or gold bars on the
 * game and read texts and buttons back. Whether a frame lies between the two matters, because some
 * buttons respond within the change itself and others on the next frame.
 */
#include <gtest/gtest.h>

#include "foundation/startup/GameEntry.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/form/FormManager.h"
#include "progression/analytics/AnalysisEvent.h"
#include "progression/analytics/AnalysisManager.h"
#include "simulation/game/IslandFixture.h"
#include "simulation/shop/Shop.h"
#include "ui/core/forms/CanvasHelper.h"
#include "ui/main/info/UI_Info.h"
#include "ui/main/shop/UI_ShopInfo.h"
#include "ui/main/shop/UI_ShopInfo_Tabs.h"

namespace Halvora::UI {
namespace {

// Notes the type of each analytics event in a vector that belongs to the test. The manager takes
// ownership of the recorder, so the test reads the results from its own vector, which has to exist
// for as long as events can arrive.
class Recorder final : public IAnalysis {
 public:
  explicit Recorder(std::vector<AnalysisEventType>& seen) : m_Seen(seen) {}
  void Init() override {}
  void Event(const AnalysisEvent& evt) override { m_Seen.push_back(evt.type()); }

 private:
  std::vector<AnalysisEventType>& m_Seen;
};

class ShopDetailTest : public Game::IslandFixture {
 protected:
  Game::Shop& FirstShop() const { return *Game().ShopList().front(); }

  // The form is looked up by its asset path and not by an id, and its type supplies the group it
  // opens in.
  template <class Form>
  Form& Open(Framework::UserData data) {
    GameEntry::UI().OpenUIForm(Form::AssetPath, Form::GroupName, std::move(data));
    m_World.RunFor(0.05f);
    auto* form = dynamic_cast<Form*>(GameEntry::UI().GetUIForm(Form::AssetPath));
    EXPECT_NE(form, nullptr);
    return *form;
  }

  // A missing object or text gives "(none)", so a wrong path fails the comparison with a readable
  // value.
  static std::string TextAt(Framework::FormBehaviour& form, std::string_view path) {
    Engine::SceneObject* object = form.Object().Find(path);
    return object && object->Get<Engine::Text>() ? object->Get<Engine::Text>()->Content() : "(none)";
  }
};

TEST_F(ShopDetailTest, InfoDialogSlidesInAndOutAndIgnoresACloseMeanwhile) {
  Game::Shop& shop = FirstShop();
  auto& dialog = Open<UI_Info>(UI_Info::UIInfoDto{&Game(), &shop, shop.ShopDataPtr()});
  Engine::SceneObject& window = *dialog.Object().Find("SafeArea/window");
  EXPECT_TRUE(dialog.IsTweening);
  EXPECT_LT(window.Offset().y, -800);
  // This close comes in the middle of the slide and is dropped, not kept for later: 0.6 s on, the
  // window rests at 0 and the form is still open.
  dialog.CloseUI();
  m_World.RunFor(0.6f);
  EXPECT_FALSE(dialog.IsTweening);
  EXPECT_FLOAT_EQ(window.Offset().y, 0);
  EXPECT_TRUE(dialog.IsOpen());

  dialog.CloseUI();
  EXPECT_TRUE(dialog.IsTweening);
  m_World.RunFor(0.6f);
  // The slide out ends 1160 below the resting place, and only then is the form closed.
  EXPECT_FLOAT_EQ(window.Offset().y, -1160);
  EXPECT_FALSE(dialog.IsOpen());
}

TEST_F(ShopDetailTest, InfoDialogMaxLevelsAndFullResearch) {
  Game::Shop& shop = FirstShop();
  // Enough for the next level and 1 more, so the largest affordable step is a single level.
  Game().GetMoney().SetValue(shop.GetUpgradePrice(shop.Level() + 1).Value() + 1);
  shop.Commodity().level = CommodityData::MaxLevel;
  auto& dialog = Open<UI_Info>(UI_Info::UIInfoDto{&Game(), &shop, shop.ShopDataPtr()});
  // The argument picks a kind of step and is not a number of levels: 3 takes as many as the money
  // allows, here one, while 1 below stands for ten levels and shows "+10" on the same money.
  dialog.UpLevel(3);
  EXPECT_EQ(dialog.Level(), 1);
  EXPECT_EQ(TextAt(dialog, "SafeArea/window/shopdata/Level/Text"), "+1");
  dialog.UpLevel(1);
  EXPECT_EQ(TextAt(dialog, "SafeArea/window/shopdata/Level/Text"), "+10");
  m_World.RunFor(0.1f);
  for (const char* path : {"SafeArea/window/fooddata/studyFood", "SafeArea/window/fooddata/studyingFood"}) {
    EXPECT_FALSE(dialog.Object().Find(path)->Active()) << path;
  }
  EXPECT_TRUE(dialog.Object().Find("SafeArea/window/fooddata/studyMax")->Active());
  // The button sits inside a panel just found inactive, so this checks only that it exists.
  EXPECT_NE(dialog.Object().Find("SafeArea/window/fooddata/studyingFood/btn_video"), nullptr);
}

TEST_F(ShopDetailTest, ResearchIsReportedOnlyWhenItStarts) {
  std::vector<AnalysisEventType> seen;
  GameEntry::AnalysisManager().Add(std::make_unique<Recorder>(seen));
  auto& screen = Open<UI_ShopInfo>(UI_ShopInfo::UIData{Game().ShopList(), 0});
  // The section can be hidden behind another tab when the screen opens, so the search is not
  // limited to active objects.
  auto* research = screen.Object().GetBelow<UI_ShopInfo_Commodity>(Engine::Among::All);
  ASSERT_NE(research, nullptr);
  const auto reports = [&] { return std::ranges::count(seen, AnalysisEventType::CommodityLevelUp); };

  Game().GetMoney().SetValue(0);
  research->Upgrade();
  EXPECT_EQ(reports(), 0);
  EXPECT_FALSE(FirstShop().Commodity().Upgrading());

  Game().GetMoney().SetValue(1e9);
  research->Upgrade();
  EXPECT_EQ(reports(), 1);
  EXPECT_TRUE(FirstShop().Commodity().Upgrading());
  // Research is already running, so a further call must not send a second report.
  research->Upgrade();
  EXPECT_EQ(reports(), 1);
}

// A button greyed for want of money or gold bars wakes as soon as they arrive, with the screen open, and
// greys again when they are spent.
TEST_F(ShopDetailTest, GreyedButtonsWakeWhenTheMoneyOrTheGoldBarsArrive) {
  Game().GetMoney().SetValue(0);
  Game().GetCoin().SetValue(0);
  auto& screen = Open<UI_ShopInfo>(UI_ShopInfo::UIData{Game().ShopList(), 0});
  // Also fails when the button is not in view, so a false result means greyed and not merely
  // hidden.
  const auto pressable = [&](std::string_view path) {
    Engine::SceneObject* object = screen.Object().Find(path);
    EXPECT_TRUE(object && object->ActiveInTree()) << path;
    return object && object->Get<Engine::Button>() && object->Get<Engine::Button>()->Interactable();
  };
  const std::string_view level = "SafeArea/Body/Upgrade/btn_upgrade";
  const std::string_view research = "SafeArea/Body/Sections/Research/btn_research";
  const std::string_view finish = "SafeArea/Body/Sections/Research/btn_coin";
  const std::string_view keeper = "SafeArea/Body/Sections/Keeper/btn_keeper";
  // Both sections are switched on together, so that their buttons can be read without going
  // through the tabs.
  for (const std::string_view section : {"Research", "Keeper"}) {
    auto* tab = screen.Object().Find(fmt::format("SafeArea/Body/Sections/{}", section));
    ASSERT_TRUE(tab);
    tab->SetActive(true);
  }
  m_World.RunFrame();
  EXPECT_FALSE(pressable(level));
  EXPECT_FALSE(pressable(research));
  EXPECT_FALSE(pressable(keeper));

  Game().GetMoney().SetValue(1e12);
  // The research button wakes within SetValue, while the level button is read only after a frame.
  // Moving the RunFrame up would no longer test the first of these.
  EXPECT_TRUE(pressable(research));
  m_World.RunFrame();
  EXPECT_TRUE(pressable(level));
  Game().GetCoin().SetValue(1000);
  EXPECT_TRUE(pressable(keeper));

  Game().GetCoin().SetValue(0);
  EXPECT_FALSE(pressable(keeper));
  auto* section = screen.Object().GetBelow<UI_ShopInfo_Commodity>(Engine::Among::All);
  ASSERT_TRUE(section);
  section->Upgrade();
  ASSERT_TRUE(FirstShop().Commodity().Upgrading());
  // With research running and no gold bars the finishing button is in view but greyed; the 1000
  // bars set next wake it without a frame.
  EXPECT_FALSE(pressable(finish));
  Game().GetCoin().SetValue(1000);
  EXPECT_TRUE(pressable(finish));

  Game().GetMoney().SetValue(0);
  m_World.RunFrame();
  EXPECT_FALSE(pressable(level));
}

// A notch at the top of the screen keeps the HUD's and a screen's contents below it, down to the bottom edge.
TEST_F(ShopDetailTest, TheScreensKeepClearOfTheTopInset) {
  auto& screen = Open<UI_ShopInfo>(UI_ShopInfo::UIData{Game().ShopList(), 0});
  const float height = m_World.ScreenSize().y;
  // The area leaves 60 free at the bottom and 120 at the top, but only the top is heeded: contents
  // end at height - 120 and still begin at 0, not at 60.
  m_World.Service<CanvasHelper::ScreenSafeArea>().area = Engine::Rect{{0, 60}, {1080, height - 120}};
  m_World.RunFrame();
  for (Engine::SceneObject* form : {m_World.Root().Search("UI_Main"), &screen.Object()}) {
    ASSERT_TRUE(form);
    const Engine::SceneObject* safeArea = form->Find("SafeArea");
    ASSERT_TRUE(safeArea) << form->Name();
    EXPECT_FLOAT_EQ(safeArea->ScreenRect().max.y, height - 120) << form->Name();
    EXPECT_FLOAT_EQ(safeArea->ScreenRect().min.y, 0) << form->Name();
  }
}

}  // namespace
}  // namespace Halvora::UI
