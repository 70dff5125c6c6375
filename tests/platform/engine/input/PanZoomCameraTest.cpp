/*
 * Checks dragging, throwing, zooming and picking on a small island seen at a slant. The rig stands
 * at (0, 50, -50) and its camera looks down at 45 degrees, so the world's origin begins in the
 * middle of the screen. PanZoomCamera moves the rig and changes the size of the camera below it,
 * while taps on colliders arrive through Picked and are kept by name in picks. Most expectations
 * ask where a ground point now appears, through OnScreen.
 */
#include "platform/engine/input/PanZoomCamera.h"

#include "PointerFixture.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/widgets/Graphic.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stops the widgets below it, except in the upper half of the screen.
class HalfMask : public SceneBehaviour, public RaycastFilter {
  // The limit lies between the two points tapped later: the middle at 960 is stopped, 1050 is let
  // through.
  bool IsRaycastLocationValid(Vec2 point) const override { return point.y < 1000; }
  bool LetsIslandThrough() const override { return true; }
};

class PanZoomCameraTest : public PointerFixture {
 protected:
  PanZoomCameraTest() {
    Templates::Current().InstantiateText(R"xml(
      <Object name="Island">
        <Object name="Rig" at="0 50 -50">
          <PanZoomCamera boundsMin="-40 -40" boundsMax="40 40" minSize="10" maxSize="40"/>
          <Object name="Eye" rotate="45 0 0"><Camera/></Object>
        </Object>
        <Object name="Lawn"><BoxCollider size="10 0.1 10"/></Object>
        <Object name="Shop"><BoxCollider size="2 2 2"/></Object>
      </Object>)xml",
                                         world.Root());
    // At this size 1920 screen units show 60 world units, so 32 screen units are one world unit
    // across.
    Eye().SetOrthoSize(30);
    m_Picking = Control().Picked.Connect([this](const RayHit& hit) { picks.push_back(hit.Object->Name()); });
    world.RunFrame();
  }

  PanZoomCamera& Control() { return *Named("Rig").Get<PanZoomCamera>(); }
  Camera& Eye() { return *Named("Eye").Get<Camera>(); }
  Vec2 OnScreen(Vec3 point) { return Vec2(Eye().WorldToScreen(point)); }

  // The first finger stays in the middle, and the second one's release point alone carries the
  // change of span. No frame runs in between.
  void Pinch(float fromSpan, float toSpan) {
    pointer.Press(1, Middle);
    pointer.Press(2, Middle + Vec2(fromSpan, 0));
    pointer.Release(2, Middle + Vec2(toSpan, 0));
    pointer.Release(1, Middle);
  }

  std::vector<std::string> picks;

 private:
  Connection m_Picking;
};

TEST_F(PanZoomCameraTest, ATapPicksTheNearestRunningCollider) {
  EXPECT_EQ(pointer.TargetAt(Middle), &Named("Shop"));
  pointer.Press(0, Middle);
  // A shift of five units in both directions still counts as a tap.
  pointer.Release(0, Middle + 5.0f);
  // The corner shows neither collider, so this tap adds no pick.
  Tap({5, 5});
  Named("Shop").Get<BoxCollider>()->SetEnabled(false);
  Tap(Middle);
  EXPECT_THAT(picks, ElementsAre("Shop", "Lawn"));
  EXPECT_EQ(Named("Rig").Position(), Vec3(0, 50, -50));
}

TEST_F(PanZoomCameraTest, CollidersFollowTheirObjectsTransform) {
  SceneObject& shop = Named("Shop");
  shop.SetLocalPosition({100, 0, 0});
  shop.SetLocalScale({5, 1, 1});
  shop.SetLocalRotation(Euler({0, 90, 0}));
  // The box is 2 wide, stretched to 10 and turned a quarter, so it reaches from -5 to 5 along z
  // and the ray meets it at -5.
  EXPECT_NEAR(CastRay({{100, 0, -20}, {0, 0, 1}}).value().Point.z, -5, 1e-3);
  // After the turn the box reaches only one unit along x, from 99 to 101.
  EXPECT_FALSE(CastRay({{102, 0, -20}, {0, 0, 1}}));
  EXPECT_FALSE(CastRay({{100, 0, -20}, {0, 0, -1}}));
  // A scale of zero cannot be inverted, so the ray must miss and not yield a meaningless hit.
  shop.SetLocalScale(Vec3(0));
  EXPECT_FALSE(CastRay({{100, 0, -20}, {0, 0, 1}}));
}

TEST_F(PanZoomCameraTest, ADragKeepsTheGroundUnderTheFingerAndPicksNothing) {
  Drag(Middle, {700, 600});
  // The origin started under the finger in the middle and must end where the finger does.
  EXPECT_THAT(OnScreen({0, 0, 0}), IsAt(700, 600));
  EXPECT_FLOAT_EQ(Named("Rig").Position().y, 50);
  EXPECT_THAT(picks, IsEmpty());
}

TEST_F(PanZoomCameraTest, AThrowGlidesUntilAFingerOrTheBoundsStopIt) {
  Throw(Middle, {440, 960});
  const float released = Named("Rig").Position().x;
  world.RunFor(0.1f);
  const float caught = Named("Rig").Position().x;
  EXPECT_GT(caught, released + 1);
  // This touch hits no collider; it is there to stop the glide.
  Tap({5, 5});
  world.RunFor(1);
  EXPECT_EQ(Named("Rig").Position().x, caught);

  Throw({1000, 960}, {50, 960});
  world.RunFor(3);
  // The throw would carry the rig further, but the bounds end at 40.
  EXPECT_NEAR(Named("Rig").Position().x, 40, 1e-3);
}

TEST_F(PanZoomCameraTest, ARigOutsideItsBoundsComesBackWithoutAJump) {
  Named("Rig").SetPosition({60, 50, -50});
  Drag(Middle, {572, 960});
  // The finger moves 32 units, one world unit, so the rig goes from 60 to 59 and does not snap to
  // the bound at 40.
  EXPECT_NEAR(Named("Rig").Position().x, 59, 1e-3);
}

// Turned bounds keep a camera that looks along a diagonal on a strip that runs up the screen.
TEST_F(PanZoomCameraTest, TurnedBoundsHoldAlongTheirOwnAxes) {
  Templates::Current().InstantiateText(R"xml(
      <Object name="Turned" at="0 50 -50">
        <PanZoomCamera boundsAngle="45" boundsMin="-10 -40" boundsMax="10 40"/>
        <Object name="TurnedEye" rotate="45 0 0"><Camera orthoSize="30"/></Object>
      </Object>)xml",
                                       world.Root());
  world.RunFrame();
  // Each drag asks for 800 / 32 = 25 units along x, 150 in all, far more than the strip allows.
  for (int i = 0; i < 6; ++i) Drag({900, 960}, {100, 960});
  // The ground in the middle of the view slides along the strip's edge into its corner (10, -40).
  const Vec3 seen = Named("Turned").Position() + Vec3(0, -50, 50);
  // Projects the point on the ground onto axes turned by 45 degrees, those in which the bounds are
  // given.
  const float across = (seen.x + seen.z) / std::sqrt(2.0f), along = (seen.z - seen.x) / std::sqrt(2.0f);
  EXPECT_NEAR(across, 10, 1e-3);
  EXPECT_NEAR(along, -40, 1e-3);
}

TEST_F(PanZoomCameraTest, PinchAndWheelZoomRoundThePointerWithinTheLimits) {
  Pinch(200, 400);
  // Doubling the span halves the size, from 30 to 15.
  EXPECT_FLOAT_EQ(Eye().OrthoSize(), 15);
  EXPECT_THAT(OnScreen({0, 0, 0}), IsAt(540, 960));
  EXPECT_THAT(picks, IsEmpty());

  const Vec2 cursor = OnScreen({4, 0, 6});
  // The huge steps run into the limits 10 and 40. The point under the cursor must stay there even
  // when a step is cut short.
  pointer.Wheel(cursor, 1000);
  EXPECT_EQ(Eye().OrthoSize(), 10);
  pointer.Wheel(cursor, -1000);
  EXPECT_EQ(Eye().OrthoSize(), 40);
  EXPECT_THAT(OnScreen({4, 0, 6}), IsAt(cursor.x, cursor.y));
}

TEST_F(PanZoomCameraTest, ATallerScreenShowsTheGroundAsWideAndAsLargeWithLimitsToMatch) {
  const Vec2 fromMiddle = OnScreen({4, 0, 6}) - Middle;
  world.SetScreenSize({1080, 2400});
  world.RunFrame();
  // The screen is 2400 / 1920 = 1.25 times as tall, so the size becomes 30 * 1.25 = 37.5, and the
  // limits 10 and 40 become 12.5 and 50.
  EXPECT_FLOAT_EQ(Eye().OrthoSize(), 37.5f);
  EXPECT_FLOAT_EQ(Control().ScreenScale(), 1.25f);
  const Vec2 tallMiddle(540, 1200);
  EXPECT_THAT(OnScreen({4, 0, 6}), IsAt(tallMiddle.x + fromMiddle.x, tallMiddle.y + fromMiddle.y));

  pointer.Wheel(tallMiddle, -1000);
  EXPECT_FLOAT_EQ(Eye().OrthoSize(), 50);
  pointer.Wheel(tallMiddle, 1000);
  EXPECT_FLOAT_EQ(Eye().OrthoSize(), 12.5f);
  world.SetScreenSize({1080, 1920});
  world.RunFrame();
  // Going back divides by the same factor: 12.5 / 1.25 = 10.
  EXPECT_FLOAT_EQ(Eye().OrthoSize(), 10);
}

TEST_F(PanZoomCameraTest, SwitchedOffItStandsStillButPicks) {
  Throw(Middle, {500, 960});
  // Switching off must also drop the glide that the throw began, or it would go on once the
  // control is enabled again.
  Control().SetEnabled(false);
  const Vec3 place = Named("Rig").Position();
  Drag(Middle, {600, 960});
  Pinch(200, 400);
  pointer.Wheel(Middle, 1);
  // The throw has moved the view, so the shop's place on the screen is worked out anew.
  Tap(OnScreen({0, 0, 0}));
  Control().SetEnabled(true);
  world.RunFor(1);
  EXPECT_EQ(Named("Rig").Position(), place);
  EXPECT_EQ(Eye().OrthoSize(), 30);
  EXPECT_THAT(picks, ElementsAre("Shop"));
}

TEST_F(PanZoomCameraTest, WidgetsShieldTheIslandButAMaskShieldsOnlyWidgets) {
  pointer.Press(0, Middle);
  Show(R"xml(<Object size="400 400"><Image/><Button click="Diary.Note(click)"/></Object>
             <Object name="Mask" stretch="0 0 1 1" active="false"><Image/></Object>)xml");
  // The press began on the island, but a widget now covers the finger, so the release picks
  // nothing.
  pointer.Release(0, Middle);
  Tap(Middle);
  pointer.Wheel(Middle, 1);
  EXPECT_EQ(Notes(), "click");
  EXPECT_EQ(Eye().OrthoSize(), 30);
  EXPECT_THAT(picks, IsEmpty());

  Named("Mask").Add<HalfMask>();
  Named("Mask").SetActive(true);
  // The mask stops the button here but lets the island through, so the shop behind both is picked.
  Tap(Middle);
  EXPECT_EQ(Notes(), "");
  // Here the mask lets the touch pass to the button, which shields the island: a click, and no
  // second pick.
  Tap({540, 1050});
  EXPECT_EQ(Notes(), "click");
  EXPECT_THAT(picks, ElementsAre("Shop"));
}

}  // namespace
}  // namespace Engine
