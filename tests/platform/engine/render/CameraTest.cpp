/*
 * Checks that points in the world and on the screen match in both directions for orthographic and
 * perspective cameras, and which camera counts as the main one.
 */
#include "platform/engine/render/Camera.h"

#include "platform/engine/render/RenderFixture.h"

namespace Engine {
namespace {

using CameraTest = RenderFixture;

TEST_F(CameraTest, TheViewReachesFromTheCentreToTheTopEdge) {
  for (const char* lens : {"<Camera orthoSize='10'/>", "<Camera fieldOfView='90'/>"}) {
    const Camera& camera = *Spawn("at='0 0 -10' scale='3'", lens).Get<Camera>();
    // At a distance of 10 both lenses show 10 units above the centre, as tan 45° is 1. That makes
    // 96 screen units per world unit, and 5 * 96 = 480. The object's scale must not matter.
    EXPECT_LT(glm::distance(camera.WorldToScreen({5, 10, 0}), Vec2(540 + 480, 1920)), 0.1f) << lens;
  }
}

TEST_F(CameraTest, ARayPassesThroughWhatIsShownAtItsScreenPoint) {
  m_World.SetScreenSize({1080, 2400});
  for (const char* lens : {"<Camera orthoSize='30'/>", "<Camera fieldOfView='40' target='300 200'/>"}) {
    const Camera& camera = *Spawn("at='35 53 -35' rotate='47 -45 0'", lens).Get<Camera>();
    const Vec3 point(7, 1, -3);
    const Ray ray = camera.ScreenRay(camera.WorldToScreen(point));
    // Going along the ray by the point's distance must end at the point, which also requires a
    // direction of length one.
    EXPECT_LT(glm::distance(ray.origin + ray.direction * glm::distance(ray.origin, point), point), 0.01f)
        << lens;
  }
}

TEST_F(CameraTest, TheMainCameraIsTheFirstRunningOneWithoutATarget) {
  // Comes first but draws to a target, so it must be passed over.
  Spawn("", "<Camera target='64 64'/>");
  SceneObject &first = Spawn("", "<Camera/>"), &second = Spawn("", "<Camera/>");
  EXPECT_EQ(Camera::Main(), first.Get<Camera>());
  first.Destroy();
  EXPECT_EQ(Camera::Main(), second.Get<Camera>());
  second.SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace Engine
