#pragma once

#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/SceneBehaviour.h"

#include <span>

namespace Engine {

enum class ParticleShape { Disc, Glow, Star, Confetti, Bubble };

/// Lives in world space: it stays behind when its emitter moves.
struct Particle {
  Vec3 position;
  Vec3 velocity;
  Color color;
  float size;
  /// In radians, and radians a second.
  float angle, spin;
  float age, lifetime;
};

/// Emits small figures that face the camera. It costs nothing while it rests, and its particles vanish when
/// it is disabled.
class ParticleSystem : public SceneBehaviour {
 public:
  /// Starts this system and those below it from the beginning; particles in flight go on.
  void Play();
  /// Ends the emission of this system and those below it; particles in flight go on.
  void Stop();
  /// Whether it is emitting or has particles in flight.
  bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }

  void SetDuration(float seconds) { m_Duration = seconds; }
  void SetStartSpeed(float unitsPerSecond) { m_Speed = unitsPerSecond; }
  void SetStartLifetime(float seconds) { m_Lifetime = seconds; }
  void SetEmissionRate(float perSecond) { m_Rate = perSecond; }

  ParticleShape Shape() const { return m_Shape; }
  std::span<const Particle> Particles() const { return m_Particles; }
  /// How a particle looks at its age: it pops up, grows or shrinks, and fades out.
  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;

  void Declare(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Begin();
  Routine Run();
  void Move(float elapsed);
  void EmitDue(float elapsed);
  void Emit(int count);
  float Varied(float value) const;

  ParticleShape m_Shape = ParticleShape::Disc;
  std::vector<Color> m_Colors{Color{}};
  bool m_Autoplay = false, m_Loop = false;
  float m_Duration = 1, m_Rate = 0;
  int m_Burst = 0;
  Vec3 m_Area{0}, m_Direction{0, 1, 0};
  float m_Spread = 25, m_Speed = 5, m_Gravity = 0, m_Drag = 0, m_Spin = 0;
  float m_Lifetime = 1, m_Size = 0.5f, m_Growth = 1, m_Variety = 0.3f;

  std::vector<Particle> m_Particles;
  bool m_Emitting = false, m_BurstDue = false;
  float m_Time = 0;
  /// The fraction of a particle that the rate has earned but not yet emitted.
  float m_Owed = 0;
};

}  // namespace Engine
