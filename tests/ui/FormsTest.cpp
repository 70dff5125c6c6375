/*
 * Tests how forms are opened, stacked, hidden, faded and closed, and how screens fit the display.
 * The fixture writes small form templates under asset paths, differing in tag and canvas order,
 * and opens them through the form manager into its groups. A form loads over some frames, so the
 * tests run frames between asking for it and using it. Sorting orders, visibility and the calls to
 * the closing hook are then compared with what each kind of form should have.
 */
#include "ui/core/UGui.h"

#include "platform/engine/widgets/Canvas.h"
#include "platform/engine/widgets/CanvasGroup.h"
#include "ui/UiFixture.h"
#include "ui/core/forms/CanvasHelper.h"
#include "ui/core/forms/UGuiForm.h"
#include "ui/core/forms/UIExtension.h"
#include "ui/core/forms/UIManager.h"

namespace {

using Framework::FormBehaviour;

// A form that counts the calls to its closing hook, so that a test can tell a close that goes
// through CloseUI from one that passes it by.
class Popup : public UGui {
 public:
  int hooks = 0;
  void CloseUI() override {
    ++hooks;
    UGui::CloseUI();
  }
};

// Adds nothing to its base; it only gives the fading form a type that can be registered by name
// and used in a template.
class Page : public UGuiForm {};

constexpr auto HUD = "Assets/GameMain/UI/UI_Main/prefab/UI_Main.prefab";
constexpr auto Guide = "Assets/GameMain/UI/UI_Guide/UI_Guide.prefab";
constexpr auto Shop = "Assets/GameMain/UI/Shop/Shop.prefab";
constexpr auto Tips = "Assets/GameMain/UI/Tips/Tips.prefab";
constexpr auto Info = "Assets/GameMain/UI/Info/Info.prefab";

class FormsTest : public UiFixture {
 protected:
  FormsTest() {
    Engine::ComponentRegistry::Current().Add<Popup>("Popup");
    Engine::ComponentRegistry::Current().Add<Page>("Page");
    // Each form gets a second canvas inside, of order 1. Since a test expects one value for all
    // canvases of a form, it also shows that the inner order gives way to that of the form.
    const auto form = [](std::string_view extra, int order) {
      return "<Object stretch=\"0 0 1 1\" " + std::string(extra) + "><Canvas order=\"" +
             std::to_string(order) +
             "\"/><Popup/><Object name=\"Inner\" stretch=\"0 0 1 1\"><Canvas order=\"1\"/></Object></Object>";
    };
    // The tag decides the kind: UI_Static for the HUD and the guide, UI_Screen for a full screen,
    // and none for a popup such as Tips.
    WriteAsset(HUD, form("tag=\"UI_Static\"", 0));
    WriteAsset(Guide, form("tag=\"UI_Static\"", 30));
    WriteAsset(Shop, form("tag=\"UI_Screen\"", 5));
    WriteAsset(Tips, form("", 3));
    WriteAsset(Info, "<Object size=\"600 400\"><Canvas order=\"7\"/><Page/></Object>");
  }

  FormBehaviour& Open(const char* asset, const char* group = "UIGroup") {
    const int serialId = Forms().OpenUIForm(asset, group);
    RunFrames(2);
    FormBehaviour* form = Forms().GetUIForm(serialId);
    // There is no form to return a reference to, so the log is reported line by line to show why,
    // and the exception ends the test.
    if (!form) {
      for (const auto& line : m_Log.Lines()) ADD_FAILURE() << line.Text;
      throw std::runtime_error(std::string(asset) + " did not open");
    }
    return *form;
  }

  static std::vector<int> Orders(FormBehaviour& form) {
    std::vector<int> orders;
    for (Engine::Canvas* canvas : form.Object().AllBelow<Engine::Canvas>())
      orders.push_back(canvas->SortingOrder());
    return orders;
  }
};

TEST_F(FormsTest, EveryCanvasOfAFormSortsByItsGroupItsKindAndItsTemplate) {
  // A popup lies above every full screen in either group, whichever opened first; the guide above all.
  for (const char* popupGroup : {"DefaultGroup", "UIGroup"}) {
    // Tips opens before the shop and still has to lie above it. An untagged popup gets 1000 on top
    // of its own 3, while the shop keeps its 5. The guide's 30 is added to the 10000 of its group.
    FormBehaviour& tips = Open(Tips, popupGroup);
    FormBehaviour& shop = Open(Shop);
    FormBehaviour& hud = Open(HUD, popupGroup);
    FormBehaviour& guide = Open(Guide, "GuideGroup");
    EXPECT_THAT(Orders(hud), testing::Each(0)) << popupGroup;
    EXPECT_THAT(Orders(shop), testing::Each(5)) << popupGroup;
    EXPECT_THAT(Orders(tips), testing::Each(1003)) << popupGroup;
    EXPECT_THAT(Orders(guide), testing::Each(10030)) << popupGroup;
    // All four are closed so that the second round opens them afresh in the other group.
    for (FormBehaviour* form : {&tips, &shop, &hud, &guide}) Forms().CloseUIForm(*form);
    RunFrames(1);
  }
  EXPECT_EQ(m_World.Root().Find("Launch/UI/GuideGroup")->Get<Engine::Canvas>()->SortingOrder(), 10000);
}

TEST_F(FormsTest, MainTopOnlyWhileNothingButTheHudAndTheGuideShows) {
  EXPECT_TRUE(UIManager::MainTop()) << "nothing loaded";
  Forms().OpenUIForm(HUD, "UIGroup");
  EXPECT_FALSE(UIManager::MainTop()) << "still loading";
  RunFrames(2);
  EXPECT_TRUE(UIManager::MainTop());
  Open(Guide, "GuideGroup");
  EXPECT_TRUE(UIManager::MainTop());
  FormBehaviour& shop = Open(Shop);
  EXPECT_FALSE(UIManager::MainTop());
  shop.SetVisible(false);
  EXPECT_TRUE(UIManager::MainTop()) << "a hidden popup does not count";
  Forms().CloseUIForm(shop);
  Forms().CloseUIForm(*Forms().GetUIForm(HUD));
  Forms().CloseUIForm(*Forms().GetUIForm(Guide));
  // With every other form closed, a single one is enough for MainTop to hold, even the shop, which
  // made it false beside the HUD above.
  Open(Shop);
  EXPECT_TRUE(UIManager::MainTop()) << "one loaded form, whatever it is";
}

TEST_F(FormsTest, ClosingAllPopupsSkipsStaticAndHiddenFormsAndTheirHooks) {
  Open(HUD);
  auto& shop = dynamic_cast<Popup&>(Open(Shop));
  FormBehaviour& tips = Open(Tips);
  tips.SetVisible(false);
  EXPECT_THAT(UIExtension::GetAllPopup(Forms(), true), testing::ElementsAre(&shop));
  // Hidden forms are listed when asked for, but the static HUD is in neither list.
  EXPECT_THAT(UIExtension::GetAllPopup(Forms(), false), testing::ElementsAre(&shop, &tips));
  EXPECT_TRUE(m_Log.Contains("[GetAllPopup]ignoreInvisible:True name:UI_Main visible:True"));

  UIExtension::CloseAllPopup(Forms());
  EXPECT_FALSE(Forms().HasUIForm(Shop));
  EXPECT_TRUE(Forms().HasUIForm(Tips));
  // Closing all popups does not go through CloseUI, so nothing that a form does in that hook
  // happens here.
  EXPECT_EQ(shop.hooks, 0);

  // Opening the shop again brings back the same object, which is why the hook called through this
  // reference shows up in the count of the first one.
  FormBehaviour& again = Open(Shop);
  again.CloseUI();
  EXPECT_EQ(shop.hooks, 1);
  EXPECT_FALSE(Forms().HasUIForm(Shop));
}

TEST_F(FormsTest, AFadingFormFadesInOnOpenAndStaysOpenWhileItFadesOut) {
  // The template has a fixed size of 600 by 400; opening the form is what stretches it.
  auto& page = dynamic_cast<Page&>(Open(Info));
  const Engine::CanvasGroup& group = *page.Object().Get<Engine::CanvasGroup>();
  EXPECT_EQ(page.Object().GetAnchors().max, Engine::Vec2(1)) << "stretched over its group";
  // Only two frames have passed since the form was asked for. The fade is checked again halfway
  // and has to be complete after 0.35 s.
  EXPECT_LT(group.Alpha(), 0.2f);
  m_World.RunFor(0.15f);
  EXPECT_GT(group.Alpha(), 0.3f);
  EXPECT_LT(group.Alpha(), 0.8f);
  m_World.RunFor(0.2f);
  EXPECT_EQ(group.Alpha(), 1.0f);
  // Like Tips this form has no tag, but its base is UGuiForm, and its 7 does not become 1007.
  EXPECT_EQ(page.Depth(), 7) << "it keeps its template's order";

  // Close only starts the fade. The form still counts as open after 0.2 s and is closed by 0.35 s,
  // so code that needs it gone has to wait.
  page.Close();
  m_World.RunFor(0.2f);
  EXPECT_TRUE(page.IsOpen());
  EXPECT_LT(group.Alpha(), 0.5f);
  m_World.RunFor(0.15f);
  EXPECT_FALSE(page.IsOpen());
  EXPECT_EQ(group.Alpha(), 0.0f);
}

TEST_F(FormsTest, SlideInPointsStartBeyondTheScreensEdge) {
  m_World.SetScreenSize({1080, 1921});
  using D = UGui::Direction;
  // Points are measured from the middle of the screen: half of 1921, cut to 960, plus 200 makes
  // 1160, and 540 plus 10 makes 550. With no direction the distance is ignored.
  EXPECT_EQ(UGui::InitPoint(D::bottom, 200), Engine::Vec3(0, -1160, 0));
  EXPECT_EQ(UGui::InitPoint(D::top, 200), Engine::Vec3(0, 1160, 0));
  EXPECT_EQ(UGui::InitPoint(D::left, 10), Engine::Vec3(-550, 0, 0));
  EXPECT_EQ(UGui::InitPoint(D::right, 10), Engine::Vec3(550, 0, 0));
  EXPECT_EQ(UGui::InitPoint(D::none, 99), Engine::Vec3(0));
}

TEST_F(FormsTest, TheSafeAreaKeepsItsTopInsetAndAlwaysReachesTheBottom) {
  // Set before the screen is made, so that the helper finds this area when it first looks.
  m_World.Service<CanvasHelper::ScreenSafeArea>().area = Engine::Rect{{0, 96}, {1080, 1800}};
  Engine::SceneObject& screen = Engine::Templates::Current().InstantiateText(
      R"(<Object name="Screen" stretch="0 0 1 1"><Canvas/><CanvasHelper/>
           <Object name="SafeArea" stretch="0 0 1 1"/></Object>)",
      m_World.Root());
  m_World.RunFrame();
  const Engine::Anchors anchors = screen.Find("SafeArea")->GetAnchors();
  // The area starts at 96, but the bottom anchor stays 0. Only the top is taken over, as 1800 /
  // 1920 = 0.9375, and the reported height is the full 1800 and not 1704.
  EXPECT_EQ(anchors.min, Engine::Vec2(0, 0));
  EXPECT_EQ(anchors.max, Engine::Vec2(1, 1800.0f / 1920));
  EXPECT_TRUE(screen.Get<CanvasHelper>()->isChange);
  EXPECT_EQ(CanvasHelper::GetSafeAreaSize().y, 1800);
}

}  // namespace
