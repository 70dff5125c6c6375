/*
 * Drives the finger components with simulated touches and watches the camera they share an object
 * with. The rig hangs 50 units above the ground and looks straight down, so dragging shows in its
 * z and pinching in its orthographic size. Frames run between the touches to let the components
 * act on them.
 */
#include "platform/engine/input/FingerGestures.h"

#include "PointerFixture.h"
#include "platform/engine/render/Camera.h"

namespace Engine {
namespace {

class FingerGesturesTest : public PointerFixture {
 protected:
  FingerGesturesTest() {
    Templates::Current().InstantiateText(R"xml(
      <Object name="Rig" at="0 50 0" rotate="90 0 0">
        <Camera orthoSize="30"/>
        <FingerCameraMove screenDepth="50"/>
        <FingerCameraZoom minSize="10" maxSize="40"/>
        <FingerTap/>
      </Object>)xml",
                                         world.Root());
    // The connection is declared after the counter it changes, so it is destroyed first.
    m_Taps = Named("Rig").Get<FingerTap>()->Tapped.Connect([this](Vec2) { ++taps; });
    world.RunFrame();
  }

  SceneObject& Rig() { return Named("Rig"); }
  float Size() { return Rig().Get<Camera>()->OrthoSize(); }

  int taps = 0;
  Connection m_Taps;
};

TEST_F(FingerGesturesTest, OneFingerDragsTheGroundAlongAndTwoPinch) {
  pointer.Press(1, Middle);
  world.RunFrame();
  pointer.Move(1, Middle + Vec2(0, 192));  // a tenth of the screen's height: 6 of the camera's 60 units
  world.RunFrame();
  // The camera moves against the finger, which makes the ground move with it; its height stays.
  EXPECT_NEAR(Rig().LocalPosition().z, -6, 0.05f);
  EXPECT_NEAR(Rig().LocalPosition().y, 50, 0.05f);
  pointer.Press(2, Middle + Vec2(200, 0));
  world.RunFrame();
  // The first finger rests 192 above the middle, so the gap grows from about 277 to 400 and the
  // view must zoom in.
  pointer.Move(2, Middle + Vec2(400, 192));
  world.RunFrame();
  EXPECT_LT(Size(), 30);
  EXPECT_GE(Size(), 10);
  pointer.Release(2, Middle);
  pointer.Release(1, Middle);
  world.RunFrame();
  EXPECT_EQ(taps, 0) << "dragged fingers are no taps";
}

TEST_F(FingerGesturesTest, ATapIsAPressAndReleaseInPlaceAwayFromWidgets) {
  pointer.Press(1, Middle);
  world.RunFrame();
  pointer.Release(1, Middle);
  world.RunFrame();
  EXPECT_EQ(taps, 1);

  // The panel covers 200 units to each side of the middle, so the next press lands on it.
  Show(R"(<Object name="Panel" size="400 400"><Image/></Object>)");
  pointer.Press(1, Middle);
  world.RunFrame();
  pointer.Release(1, Middle);
  world.RunFrame();
  EXPECT_EQ(taps, 1) << "a finger that started on a widget is the widget's";
  EXPECT_NEAR(Rig().LocalPosition().z, 0, 0.001f);
}

}  // namespace
}  // namespace Engine
