/*
 * Runs particle systems in world time and checks when they emit, where particles go and when they
 * rest. Playing or stopping one reaches into later RunFor calls, so each check depends on the
 * seconds run before it.
 */
#include "platform/engine/render/ParticleSystem.h"

#include "platform/engine/render/RenderFixture.h"

namespace Engine {
namespace {

using ParticleSystemTest = RenderFixture;

TEST_F(ParticleSystemTest, APlayEmitsHereAndBelowAndThenRests) {
  SceneObject& effect = Spawn("at='0 0 7'",
                              "<ParticleSystem burst='5' lifetime='2' variety='0' spread='0' speed='3'/>"
                              "<Object><ParticleSystem rate='20' duration='0.5' lifetime='2'/></Object>");
  ParticleSystem &burst = *effect.Get<ParticleSystem>(), &stream = *effect.Child(0).Get<ParticleSystem>();
  m_World.RunFor(1);
  EXPECT_FALSE(burst.IsPlaying());

  burst.Play();
  burst.Play();
  m_World.RunFor(1);
  // A second Play does not add another five. At speed 3 without spread they rise 3 in one second,
  // while the child emits 20 x 0.5 = 10.
  ASSERT_EQ(burst.Particles().size(), 5u);
  EXPECT_LT(glm::distance(burst.Particles()[0].position, Vec3(0, 3, 7)), 0.1f);
  EXPECT_NEAR(stream.Particles().size(), 10, 1);

  m_World.RunFor(3);
  EXPECT_FALSE(burst.IsPlaying() || stream.IsPlaying());
  EXPECT_EQ(m_World.RoutineCount(), 0);
}

TEST_F(ParticleSystemTest, ALoopGoesOnUntilStoppedAndStartsAfreshWhenShownAgain) {
  SceneObject& effect = Spawn("", "<ParticleSystem autoplay='true' loop='true' burst='2' duration='0.2'/>");
  ParticleSystem& system = *effect.Get<ParticleSystem>();
  m_World.RunFor(5);
  EXPECT_GT(system.Particles().size(), 4u);

  effect.SetActive(false);
  effect.SetActive(true);
  m_World.RunFor(0.1f);
  system.Stop();
  // Passes the 0.2 second mark where the loop would have burst again.
  m_World.RunFor(0.3f);
  EXPECT_EQ(system.Particles().size(), 2u);
  m_World.RunFor(2);
  EXPECT_FALSE(system.IsPlaying());
}

}  // namespace
}  // namespace Engine
