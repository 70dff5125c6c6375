/*
 * Opens three forms of the main interface over an island and checks what they show, what they
 * charge and when they close. A form gets its data on opening, and the tests then call its methods
 * directly where a player would tap. References to a form and its root are kept across a closing
 * and a second opening, which relies on the form manager using the same object again. Balances are
 * set just below a price and then high enough to pay it, so that both outcomes are seen.
 */
#include <gtest/gtest.h>

#include "foundation/amounts/Coin.h"
#include "foundation/records/IslandData.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/form/FormManager.h"
#include "simulation/game/IslandFixture.h"
#include "simulation/shop/ShopField.h"
#include "ui/main/loading/UI_Loading.h"
#include "ui/main/tips/UI_Tips.h"
#include "ui/main/unlock/UI_UnLock.h"

namespace Halvora::Game {
namespace {

class PopupsTest : public IslandFixture {
 protected:
  // Opens the form and runs 0.1 s before looking it up by its serial id. A form that is absent and
  // one of another type both give null from the cast; it throws then, because a reference must be
  // returned and the ASSERT macros need a void function.
  template <class Form>
  Form& Open(Framework::UserData userData) {
    const int serialId = GameEntry::UI().OpenUIForm(Form::AssetPath, "DefaultGroup", std::move(userData));
    m_World.RunFor(0.1f);
    auto* form = dynamic_cast<Form*>(GameEntry::UI().GetUIForm(serialId));
    if (!form) throw std::runtime_error(std::string(Form::AssetPath) + " did not open");
    return *form;
  }
  // The path may name a button or a panel, as the text is looked for below it. Both have to exist.
  static std::string TextAt(Engine::SceneObject& form, std::string_view path) {
    return form.Find(path)->GetBelow<Engine::Text>()->Content();
  }
  static bool Shown(Engine::SceneObject& form, std::string_view path) {
    return form.Find(path)->ActiveInTree();
  }
  double Money() const { return Game().GetMoney().Value(); }
};

TEST_F(PopupsTest, OfflineOfferIsReplacedInPlaceAndTripledOnlyForEnoughGoldBars) {
  // One short of the 25 gold bars that tripling costs, so the "un" button is shown in place of the
  // paying one.
  Game().GetCoin().SetValue(24);
  auto& tips =
      Open<UI_Tips>(UI_Tips::UITipsDto{Engine::TimeSpan::FromMinutes(125), Halvora::Money(1200), &Game()});
  Engine::SceneObject& root = tips.Object();
  EXPECT_EQ(TextAt(root, "SafeArea/guaji/Time"), "2h5m");
  EXPECT_TRUE(Shown(root, "SafeArea/guaji/btn_unguajiJintiao"));
  EXPECT_FALSE(Shown(root, "SafeArea/guaji/btn_guajiJintiao"));

  tips.ResetGuaji(Engine::TimeSpan::FromHours(3), Halvora::Money(2000));
  EXPECT_EQ(TextAt(root, "SafeArea/guaji/Time"), "3h");
  EXPECT_EQ(TextAt(root, "SafeArea/guaji/money"), "2K");
  // The window offers the tripled amount of the new offer: 3 * 2000 shows as 6K.
  EXPECT_EQ(TextAt(root, "SafeArea/window/Text"), "6K)");

  const double before = Money();
  tips.OpenJintiaoWindow();
  // Without enough gold bars the call still closes the form but pays nothing, not even the plain
  // 2000.
  tips.GuajiJintiao();
  m_World.RunFor(0.1f);
  EXPECT_FALSE(tips.IsOpen());
  EXPECT_EQ(Money(), before) << "24 gold bars buy nothing";
  EXPECT_EQ(Game().GetCoin().Value(), 24);

  Game().GetCoin().SetValue(25);
  // The form is opened again with a fresh offer, so the 2000 set by ResetGuaji must be forgotten:
  // the payment checked below is 3 * 1200 = 3600.
  Open<UI_Tips>(UI_Tips::UITipsDto{Engine::TimeSpan::FromMinutes(125), Halvora::Money(1200), &Game()});
  EXPECT_TRUE(Shown(root, "SafeArea/guaji/btn_guajiJintiao"));
  EXPECT_FALSE(Shown(root, "SafeArea/window")) << "the window does not outlive a closing";
  tips.GuajiJintiao();
  EXPECT_EQ(Game().GetCoin().Value(), 0);
  EXPECT_EQ(Money(), before + 3600) << "owned as the gold bars are paid, while the icons fly";
}

TEST_F(PopupsTest, UnlockPopupTakesItsPriceAndAnswersOnlyWhenConfirmed) {
  ShopField* plot = Game().GetShopField();
  ASSERT_NE(plot, nullptr);
  // The price depends on the profit speed, so it is worked out from the same plot data the popup
  // is given and not written as a number.
  const int price = plot->Data().UnlockCoinCost(Game().ProfitSpeed()).Value();
  // The 18 on top must be left after the purchase, so a charge that is too high shows as well as
  // one that is too low.
  Game().GetCoin().SetValue(price + 18);
  int answers = 0;
  // Adding the bool counts confirmations only; an answer of false would leave the count unchanged.
  auto& unlock =
      Open<UI_UnLock>(UI_UnLock::UIUnLockDto{&Game(), &plot->Data(), [&](bool yes) { answers += yes; }});
  EXPECT_EQ(TextAt(unlock.Object(), "SafeArea/btn_unlock/num"), "X" + std::to_string(price));
  unlock.Close();
  m_World.RunFor(0.1f);
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(Game().GetCoin().Value(), price + 18);

  Open<UI_UnLock>(UI_UnLock::UIUnLockDto{&Game(), &plot->Data(), [&](bool yes) { answers += yes; }});
  unlock.Unlock();
  // The second call finds the popup already confirmed, so it must neither answer nor charge again.
  unlock.Unlock();
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(Game().GetCoin().Value(), 18);

  Game().GetCoin().SetValue(price - 1);
  Open<UI_UnLock>(UI_UnLock::UIUnLockDto{&Game(), &plot->Data(), [&](bool yes) { answers += yes; }});
  EXPECT_TRUE(Shown(unlock.Object(), "SafeArea/btn_nounlock"));
  EXPECT_FALSE(Shown(unlock.Object(), "SafeArea/btn_unlock"));
}

// After an island upgrade the loading form lifts its shadow, runs the sky and closes itself.
TEST_F(PopupsTest, LoadingAfterAnIslandUpgradeClosesItselfWhenTheSkyHasRun) {
  auto& loading = Open<UI_Loading>(UI_Loading::UICardDto{1, 7});
  Engine::SceneObject& root = loading.Object();
  EXPECT_FALSE(loading.Finished());
  EXPECT_TRUE(Shown(root, "SafeArea/Shadow"));
  EXPECT_TRUE(Shown(root, "SafeArea/Role"));
  EXPECT_FALSE(Shown(root, "SafeArea/logo"));
  m_World.RunFor(1.5f);
  EXPECT_FALSE(Shown(root, "SafeArea/Shadow"));
  EXPECT_TRUE(loading.IsOpen());
  int framesOpen = 0;
  // The bound ends the loop even if the form stays open, and the checks below then fail. The
  // envelope is looked for before every frame, so a brief showing is caught too.
  for (int frame = 0; frame < 300 && loading.IsOpen(); ++frame, ++framesOpen) {
    ASSERT_FALSE(Shown(root, "SafeArea/Intro/Envelope")) << "no intro after an upgrade, frame " << frame;
    m_World.RunFrame();
  }
  // A form that closed at once would also leave the loop, so a lower bound is needed to show that
  // the sky had time to run.
  EXPECT_GT(framesOpen, 60);
  EXPECT_TRUE(loading.Finished());
  EXPECT_FALSE(loading.IsOpen());
}

}  // namespace
}  // namespace Halvora::Game
