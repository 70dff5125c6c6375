/*
 * Emits particles and moves them frame by frame in a routine that runs only while the system
 * plays. `Begin` resets the emission clock and starts the routine if the system was at rest; each
 * frame the routine emits what is due, then moves, ages and removes particles. Positions and
 * velocities are kept in world space, so particles do not follow the emitter once they are out.
 * Size and fading are derived from age on request and never stored.
 */
#include "platform/engine/render/ParticleSystem.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/host/Random.h"
#include "platform/engine/render/Roster.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int MostParticles = 1000;
/// The shares of a particle's life in which it pops up and fades out.
constexpr float PopShare = 0.1f;
constexpr float FadeShare = 0.3f;

float RandomAngle() {
  return Random::Range(0.f, glm::two_pi<float>());
}

/// Evenly distributed within that many degrees of the z axis.
Vec3 RandomDirection(float spread) {
  // Equal slices of a sphere's height have equal area, so an even choice of z gives even
  // directions. A spread of 180 degrees takes z from -1 to 1, the whole sphere.
  const float z = Random::Range(std::cos(glm::radians(spread)), 1.f);
  const float radius = std::sqrt(std::max(1 - z * z, 0.f)), angle = RandomAngle();
  return {radius * std::cos(angle), radius * std::sin(angle), z};
}

}  // namespace

void ParticleSystem::Play() {
  for (ParticleSystem* system : Object().AllBelow<ParticleSystem>())
    if (system->IsRunning()) system->Begin();
}

void ParticleSystem::Stop() {
  // Only emission ends here; particles already out live on, and the routine keeps moving them.
  for (ParticleSystem* system : Object().AllBelow<ParticleSystem>()) system->m_Emitting = false;
}

// Grows from nothing over the first tenth of life, on top of the steady change towards `m_Growth`.
// With size 2, growth 3 and a twentieth of life gone, it gives 2 * 0.5 * 1.1 = 1.1.
float ParticleSystem::SizeOf(const Particle& particle) const {
  const float share = particle.age / particle.lifetime;
  return particle.size * std::min(share / PopShare, 1.f) * std::lerp(1.f, m_Growth, share);
}

// Alpha is untouched until 70% of life has passed; at 85% the remaining 0.15 / 0.3 halves it.
Color ParticleSystem::ColorOf(const Particle& particle) const {
  Color color = particle.color;
  color.a *= std::min((1 - particle.age / particle.lifetime) / FadeShare, 1.f);
  return color;
}

void ParticleSystem::Declare(Fields& fields) {
  using enum ParticleShape;
  fields.Choice("shape", m_Shape,
                {{"Disc", Disc}, {"Glow", Glow}, {"Star", Star}, {"Confetti", Confetti}, {"Bubble", Bubble}});
  // `Emit` picks a random entry of the colours, so there must be at least one.
  if (fields.Field("colors", m_Colors) && m_Colors.empty()) fields.Fail("'colors' is empty");
  fields.Field("autoplay", m_Autoplay);
  fields.Field("loop", m_Loop);
  fields.Field("duration", m_Duration);
  fields.Field("rate", m_Rate);
  fields.Field("burst", m_Burst);
  fields.Field("area", m_Area);
  fields.Field("direction", m_Direction);
  fields.Field("spread", m_Spread);
  fields.Field("speed", m_Speed);
  fields.Field("gravity", m_Gravity);
  fields.Field("drag", m_Drag);
  fields.Field("spin", m_Spin);
  fields.Field("lifetime", m_Lifetime);
  fields.Field("size", m_Size);
  fields.Field("growth", m_Growth);
  fields.Field("variety", m_Variety);
  fields.Operation("Play", this, &ParticleSystem::Play);
  fields.Operation("Stop", this, &ParticleSystem::Stop);
}

void ParticleSystem::OnEnable() {
  Roster<ParticleSystem>::Current().Join(*this);
  if (m_Autoplay) Begin();
}

void ParticleSystem::OnDisable() {
  Roster<ParticleSystem>::Current().Leave(*this);
  StopRoutines();
  m_Emitting = false;
  m_Particles.clear();
}

void ParticleSystem::Begin() {
  const bool resting = !IsPlaying();
  m_Emitting = true;
  m_Time = m_Owed = 0;
  m_BurstDue = true;
  // A system already playing has its routine, which picks up the reset values; a second one would
  // move every particle twice a frame.
  if (!resting) return;
  StopRoutines();
  StartRoutine(Run());
}

Routine ParticleSystem::Run() {
  while (IsPlaying()) {
    // Waiting first lets the caller place the emitter after starting it.
    co_await NextFrame();
    const float elapsed = World::Current().FrameTime();
    if (m_Emitting) EmitDue(elapsed);
    Move(elapsed);
  }
}

void ParticleSystem::Move(float elapsed) {
  // Exponential decay slows particles alike at any frame rate: two half steps multiply to the same
  // factor as one whole step.
  const float kept = std::exp(-m_Drag * elapsed);
  for (Particle& particle : m_Particles) {
    particle.velocity = particle.velocity * kept - Vec3(0, m_Gravity * elapsed, 0);
    particle.position += particle.velocity * elapsed;
    particle.angle += particle.spin * elapsed;
    particle.age += elapsed;
  }
  // Removing them here keeps age below lifetime, so the shares in `SizeOf` and `ColorOf` stay
  // under 1 and alpha never turns negative.
  std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float elapsed) {
  if (std::exchange(m_BurstDue, false)) Emit(m_Burst);
  float whole = 0;
  // The fraction is carried over, so low rates still add up. At 30 a second and 0.05 seconds a
  // frame, 1.5 emits one and keeps 0.5, and the next frame reaches 2 and emits two.
  m_Owed = std::modf(m_Owed + m_Rate * elapsed, &whole);
  Emit(Saturate(whole));

  m_Time += elapsed;
  if (m_Time < m_Duration) return;
  m_Time = 0;
  // A looping system starts its next round with another burst on the following frame; any other
  // stops emitting.
  m_Emitting = m_BurstDue = m_Loop;
}

void ParticleSystem::Emit(int count) {
  const Quat aim = Object().Rotation() * LookRotation(m_Direction);
  // Whatever exceeds the limit is dropped, not postponed: with 990 alive, a burst of 50 adds 10.
  for (count = std::min(count, MostParticles - static_cast<int>(m_Particles.size())); count > 0; --count) {
    const Vec3 place{Random::Value(), Random::Value(), Random::Value()};
    const Vec3 direction = aim * RandomDirection(m_Spread);
    m_Particles.push_back({.position = Object().ToWorld((place - 0.5f) * m_Area),
                           .velocity = direction * Varied(m_Speed),
                           .color = m_Colors[Random::Range(0, static_cast<int>(m_Colors.size()))],
                           .size = Varied(m_Size),
                           .angle = m_Spin == 0 ? 0 : RandomAngle(),
                           .spin = glm::radians(Random::Range(-m_Spin, m_Spin)),
                           .age = 0,
                           .lifetime = Varied(m_Lifetime)});
  }
}

// With a variety of 0.2, a value of 5 comes out between 4 and 6.
float ParticleSystem::Varied(float value) const {
  return value * (1 + Random::Range(-m_Variety, m_Variety));
}

}  // namespace Engine
