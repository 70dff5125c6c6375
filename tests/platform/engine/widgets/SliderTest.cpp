/*
 * Checks a Slider's two uses: with a fill alone it is a progress bar that leaves the pointer to
 * others, and with a knob it follows the finger and reports each new value.
 */
#include "platform/engine/widgets/Slider.h"

#include "../input/PointerFixture.h"

namespace Engine {
namespace {

using SliderTest = PointerFixture;

TEST_F(SliderTest, AProgressBarShowsItsClampedValueAndLeavesTapsToItsButton) {
  Show(R"xml(
    <Object><Button click="Diary.Note(click)"/>
      <Object name="Bar" size="400 40">
        <Image/><Slider fill="Fill" value="0.25"/><Object name="Fill" stretch="0 0 1 1"/>
      </Object>
    </Object>)xml");
  Tap(Middle);
  EXPECT_EQ(Notes(), "click");
  // A quarter of 400 is 100, counted from the bar's left edge at 340.
  EXPECT_EQ(Named("Fill").ScreenRect(), (Rect{{340, 940}, {440, 980}}));

  // Values are clamped to 0 to 1, and NaN counts as 0.
  for (const auto& [value, width] : {std::pair(7.0f, 400), {-1, 0}, {0.5f, 200}, {NAN, 0}}) {
    Named("Bar").Get<Slider>()->SetValue(value);
    EXPECT_THAT(Named("Fill").Size(), IsAt(width, 40)) << value;
  }
}

TEST_F(SliderTest, TheKnobFollowsTheFingerToTheEndOfItsTrack) {
  Show(R"(<Object name="Bar" size="400 40"><Image/><Slider knob="Knob"/><Object name="Knob"/></Object>)");
  std::vector<float> values;
  const Connection changed =
      Named("Bar").Get<Slider>()->Changed.Connect([&](float value) { values.push_back(value); });
  pointer.Press(0, Middle);
  pointer.Move(0, {640, 100});
  pointer.Move(0, {900, 100});
  pointer.Release(0, {1000, 100});
  // The track runs from 340 to 740, so 640 gives 300 / 400 = 0.75. Having left the bar's height
  // does not end the drag. The release lies past the end like the move before it, and the
  // unchanged 1 is not reported again.
  EXPECT_THAT(values, testing::ElementsAre(0.5f, 0.75f, 1));
  EXPECT_THAT(Named("Knob").Position(), IsAt(740, 960));
}

}  // namespace
}  // namespace Engine
