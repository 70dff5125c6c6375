/*
 * Follows forms through opening, covering, pausing and closing, with the trace giving each hook
 * and the form's serial id. Serial ids count requests from 1 within a test, and a reopened form
 * gets a new one even when its object is reused. Open settles the world before it looks the form
 * up, so it suits only forms that stay open.
 */
#include "platform/framework/form/FormManager.h"

#include "platform/framework/FrameworkFixture.h"

namespace Framework {
namespace {

class Screen : public FormBehaviour {
 public:
  // Only leaves a trace; the form stays open.
  void CloseUI() override { Say("grant"); }

  // Counted and kept out of the trace, which would otherwise fill with updates.
  int Updates = 0;
  std::pair<int, int> Depths;
  // Runs inside the cover hook, so a test can change the group while the manager is still going
  // through it.
  std::function<void()> WhenCovered;

 private:
  void OnInit(const UserData&) override { Say("init"); }
  void OnOpen(const UserData&) override { Say("open"); }
  void OnUpdate(float, float) override { ++Updates; }
  void OnClose(const UserData&) override { Say("close"); }
  void OnPause() override { Say("pause"); }
  void OnResume() override { Say("resume"); }
  void OnReveal() override { Say("reveal"); }
  void OnCover() override {
    Say("cover");
    if (WhenCovered) WhenCovered();
  }
  void OnDepthChanged(int group, int inGroup) override { Depths = {group, inGroup}; }

  void Say(std::string_view hook) const { Trace::Add("{0} {1}", hook, SerialId()); }
};

class FormManagerTest : public FrameworkFixture {
 protected:
  FormManagerTest() {
    Engine::ComponentRegistry::Current().Add<Screen>("Screen");
    WriteAsset("Screen.prefab", "<Object><Screen/></Object>");
  }

  Screen& Open(FormRequest request = {"Screen.prefab", "Screens"}) {
    const int serialId = m_Forms.OpenUIForm(std::move(request));
    Settle();
    // Casting to a reference throws if the form is of another class.
    return dynamic_cast<Screen&>(*m_Forms.GetUIForm(serialId));
  }

  FormManager& m_Forms = Get<FormManager>();
};

TEST_F(FormManagerTest, AClosedFormReopensWholeWithoutASecondInitialisation) {
  const auto& opened = Listen<OpenUIFormSuccessEventArgs>();
  Screen& first = Open();
  m_Forms.CloseUIForm(first);
  // The second close does nothing, as the single "close 1" below shows.
  m_Forms.CloseUIForm(first);
  // A closed form cannot be made visible from outside; its object stays inactive until it is
  // opened again.
  first.SetVisible(true);
  EXPECT_FALSE(first.Object().Active());
  EXPECT_FALSE(m_Forms.HasUIForm("Screen.prefab"));

  Screen& second = Open({"Screen.prefab", "Guide"});
  // The pooled form serves another group and moves under it, with serial id 2 and no second
  // "init".
  EXPECT_EQ(&second, &first);
  EXPECT_TRUE(second.Object().ActiveInTree());
  EXPECT_EQ(second.Object().Path(), "Launch/UI/Guide/Screen");
  EXPECT_EQ(second.Depths, std::pair(1, 1));
  EXPECT_THAT(Trace::Take(), ElementsAre("init 1", "open 1", "close 1", "open 2"));
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1].Form.Get(), &second);
}

TEST_F(FormManagerTest, ACoveredFormGoesOnUnlessOneAboveAsksToPauseIt) {
  Screen& hud = Open();
  Screen& popup = Open();
  EXPECT_EQ(hud.Updates, 4);
  EXPECT_EQ(popup.Depths, std::pair(0, 2));

  // The new form pauses both forms below it. The hud gets no further update while it opens and
  // stays at 4.
  Screen& full = Open({.AssetName = "Screen.prefab", .GroupName = "Screens", .PauseCoveredForms = true});
  EXPECT_EQ(hud.Updates, 4);
  EXPECT_FALSE(hud.Visible());
  Trace::Take();

  m_Forms.CloseUIForm(full);
  m_Forms.RefocusUIForm(hud);
  // Closing the top form resumes both others but reveals only the popup, as the hud is still
  // covered by it. Refocusing then lifts the hud above the popup, which gives "reveal 1" and
  // "cover 2".
  EXPECT_THAT(Trace::Take(),
              ElementsAre("close 3", "resume 2", "reveal 2", "resume 1", "reveal 1", "cover 2"));
  EXPECT_TRUE(hud.Object().Active());
}

TEST_F(FormManagerTest, AHookMayCloseFormsWhileTheGroupIsRefreshed) {
  Screen& hud = Open();
  Screen& popup = Open();
  popup.WhenCovered = [&] {
    // The third request gets serial id 3. Its arrival covers the popup, whose hook closes both the
    // newcomer and the popup itself, leaving the hud to be revealed.
    m_Forms.CloseUIForm(3);
    m_Forms.CloseUIForm(popup);
  };
  // Open would not do here, since the form is closed again before it could be looked up.
  m_Forms.OpenUIForm("Screen.prefab", "Screens");
  Settle();

  std::vector<FormBehaviour*> open;
  m_Forms.GetAllLoadedUIForms(open);
  EXPECT_THAT(open, ElementsAre(&hud));
  EXPECT_EQ(Trace::Take().back(), "reveal 1");
}

TEST_F(FormManagerTest, LoadingEndsWithAFailureOrACancellation) {
  // Loads well but has no form on it, which is a failure of its own beside the missing asset and
  // the unknown group.
  WriteAsset("Bare.prefab", "<Object/>");
  const auto& failed = Listen<OpenUIFormFailureEventArgs>();
  m_Forms.OpenUIForm("Missing.prefab", "Screens");
  m_Forms.OpenUIForm("Bare.prefab", "Screens");
  m_Forms.OpenUIForm("Screen.prefab", "Nowhere");
  // The serial id is there before loading ends, and closing by it calls the load off. That is no
  // failure, so the count below stays at three.
  m_Forms.CloseUIForm(m_Forms.OpenUIForm("Screen.prefab", "Screens"));
  EXPECT_TRUE(m_Forms.IsLoadingUIForm("Bare.prefab"));
  Settle();

  EXPECT_FALSE(m_Forms.IsLoadingAnyUIForm());
  EXPECT_EQ(failed.size(), 3u);
  // No hook ran for any of the four, and no half-made object was left in the group.
  EXPECT_THAT(Trace::Take(), IsEmpty());
  EXPECT_EQ(m_Forms.GetUIGroup("Screens")->Object().ChildCount(), 0);
}

}  // namespace
}  // namespace Framework
