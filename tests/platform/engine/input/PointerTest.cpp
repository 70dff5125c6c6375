/*
 * Checks which widget a touch reaches and which events follow, by the words that the widgets note
 * in the Diary. Three squares lie on one another in the middle of the screen: a large button, a
 * smaller one with an icon, and a cover that starts inactive. Notes empties the diary as it reads,
 * so each expectation covers what happened since the last one. Most tests run no frame, as presses
 * and releases act at once.
 */
#include "PointerFixture.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"

namespace Engine {
namespace {

class PointerTest : public PointerFixture {
 protected:
  PointerTest() {
    Show(R"xml(
      <Object name="Under" size="600 600"><Image/><Button click="Diary.Note(under)"/></Object>
      <Object name="Buy" size="200 200">
        <Image color="#00FF00"/>
        <Button click="Diary.Note(click)" disabledColor="#000000"/>
        <EventTrigger press="Diary.Note(down)" release="Diary.Note(up)"/>
        <Object name="Icon" size="50 50"><Image/></Object>
      </Object>
      <Object name="Cover" size="100 100" active="false"><Image/></Object>)xml");
  }

  Button& Buy() { return *Named("Buy").Get<Button>(); }
};

TEST_F(PointerTest, ATapGoesToTheControlRoundTheTopmostGraphic) {
  const Connection clicked = Buy().Clicked.Connect([&] { Named("Screen").Get<Diary>()->Note("signal"); });
  // The icon is topmost but has no control of its own, so the button around it is the target.
  EXPECT_EQ(pointer.TargetAt(Middle), &Named("Buy"));
  Tap(Middle);
  EXPECT_EQ(Notes(), "down up click signal");
  // The offset applies to both axes: outside Buy, which reaches 100 from the middle, but inside
  // Under, which reaches 300.
  Tap(Middle + 200.0f);
  EXPECT_EQ(Notes(), "under");

  Named("Cover").SetActive(true);
  EXPECT_EQ(pointer.TargetAt(Middle), &Named("Cover"));
  EXPECT_EQ(pointer.TargetAt({5, 5}), nullptr);
  Tap(Middle);
  // The cover has no control, yet it keeps the tap from the buttons below it.
  EXPECT_EQ(Notes(), "");
}

TEST_F(PointerTest, AFingerMayWanderWithinAButton) {
  Throw(Middle, Middle + 80.0f);
  EXPECT_EQ(Notes(), "down up click");
}

TEST_F(PointerTest, AnInterruptedPressIsReleasedOnceWithoutAClick) {
  const std::pair<const char*, std::function<void()>> interruptions[] = {
      {"slid off", [&] { pointer.Release(0, Middle + 200.0f); }},
      {"paused", [&] { world.SetPaused(true), world.SetPaused(false); }},
      {"hidden", [&] { Named("Buy").SetActive(false); }},
      {"covered", [&] { Named("Cover").SetActive(true); }},
      {"greyed", [&] { Buy().SetInteractable(false); }},
      {"pressed anew",
       [&] {
         pointer.Press(0, {5, 5});
       }},
  };
  for (const auto& [name, interrupt] : interruptions) {
    // Undoes what the round before may have left: a cover shown, a button hidden or greyed.
    Named("Cover").SetActive(false);
    Named("Buy").SetActive(true);
    Buy().SetInteractable(true);
    pointer.Press(0, Middle);
    interrupt();
    // The press is already over, so this release must add neither a second "up" nor a click.
    pointer.Release(0, Middle);
    EXPECT_EQ(Notes(), "down up") << name;
  }
}

TEST_F(PointerTest, AButtonDestroyedUnderTheFingerIsForgotten) {
  pointer.Press(0, Middle);
  Named("Buy").Destroy();
  world.RunFrame();
  pointer.Release(0, Middle + 50.0f);
  // The trigger went with the button, so no "up" is noted.
  EXPECT_EQ(Notes(), "down");
}

TEST_F(PointerTest, FingersAreIndependentButDoNotShareAControl) {
  pointer.Press(1, Middle);
  // Finger 1 holds the button, so this tap by finger 0 leaves no word; the next one, on another
  // control, does.
  Tap(Middle);
  Tap(Middle + 200.0f);
  pointer.Release(1, Middle);
  EXPECT_EQ(Notes(), "down under up click");
}

TEST_F(PointerTest, AGreyButtonSwallowsTapsAndGetsItsLookBack) {
  const Image& image = *Named("Buy").Get<Image>();
  Buy().SetInteractable(false);
  // The second call must not take the grey tint for the button's own colour, or green would not
  // return below.
  Buy().SetInteractable(false);
  EXPECT_EQ(image.Tint(), (Color{0, 0, 0}));
  Tap(Middle);
  // The event trigger still hears the press and the release; just the click is withheld.
  EXPECT_EQ(Notes(), "down up");
  Buy().SetInteractable(true);
  EXPECT_EQ(image.Tint(), (Color{0, 1, 0}));
}

}  // namespace
}  // namespace Engine
