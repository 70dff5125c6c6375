/*
 * Checks dragging, throwing, springing back and the wheel by sending pointer input to a scroll
 * view. The content hangs from the viewport's top, so its position runs from 0 at the start to
 * 1,000 - 400 = 600 at the end.
 */
#include "../input/PointerFixture.h"

namespace Engine {
namespace {

/// A viewport 400 high over a content 1,000 high, whose one button lies in the viewport's middle.
class ScrollViewTest : public PointerFixture {
 protected:
  ScrollViewTest() {
    Show(R"xml(
      <Object size="400 400">
        <ScrollView content="Content"/>
        <Object name="Content" anchor="0.5 1" pivot="0.5 1" size="400 1000">
          <Object name="Row" anchor="0.5 1" at="0 -200" size="200 200">
            <Image/><Button click="Diary.Note(click)"/><EventTrigger release="Diary.Note(up)"/>
          </Object>
        </Object>
      </Object>)xml");
  }

  Vec2 Scrolled() { return Named("Content").AnchoredPosition(); }
};

TEST_F(ScrollViewTest, ADragScrollsAlongItsAxisAndIsNotAClick) {
  // Ten units still count as a click. At 60 the scroll view takes the pointer over: the row hears
  // its release at once, and the real release later brings no click.
  Throw(Middle, Middle + 10.0f);
  EXPECT_EQ(Notes(), "up click");
  Pull(Middle, Middle + 60.0f);
  EXPECT_EQ(Notes(), "up");
  EXPECT_THAT(Scrolled(), IsAt(0, 60));
  pointer.Release(0, Middle + 60.0f);
  EXPECT_EQ(Notes(), "");
}

TEST_F(ScrollViewTest, GapsCanBeDraggedAndWhatLeavesTheViewportCannotBeTapped) {
  // The row spans 440 to 640 across, so 360 is beside it. Scrolled by 300, its centre is at 1260,
  // above the viewport's top at 1160.
  Drag({360, 800}, {360, 1100});
  EXPECT_THAT(Scrolled(), IsAt(0, 300));
  EXPECT_EQ(pointer.TargetAt(Named("Row").Position()), nullptr);
}

TEST_F(ScrollViewTest, AThrowGlidesAndComesToRestAtTheEnd) {
  Throw({540, 800}, {540, 1150});
  world.RunFor(0.1f);
  // The finger covered only 350, so the rest is glide.
  EXPECT_GT(Scrolled().y, 450);
  world.RunFor(2);
  EXPECT_THAT(Scrolled(), IsAt(0, 600));

  // Content shorter than the viewport has no way to scroll and returns to the start.
  Named("Content").SetSize({400, 300});
  world.RunFor(1);
  EXPECT_THAT(Scrolled(), IsAt(0, 0));
}

TEST_F(ScrollViewTest, APullPastTheEndResistsAndSpringsBackEvenWhenCancelled) {
  Pull(Middle, {540, 660});
  EXPECT_THAT(Scrolled().y, testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  pointer.CancelAll();
  world.RunFor(1);
  EXPECT_THAT(Scrolled(), IsAt(0, 0));
}

TEST_F(ScrollViewTest, TheWheelScrollsBetweenTheEnds) {
  pointer.Wheel(Middle, -100);
  EXPECT_THAT(Scrolled(), IsAt(0, 600));
  pointer.Wheel(Middle, 100);
  EXPECT_THAT(Scrolled(), IsAt(0, 0));
}

}  // namespace
}  // namespace Engine
