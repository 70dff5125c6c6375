#pragma once

#include <concepts>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <limits>

/// Space is left-handed: x right, y up, z forward.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue and alpha from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  bool operator==(const Color&) const = default;
  Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
};

/// Anything with one main colour that animations may change.
class Tinted {
 public:
  virtual Color Tint() const = 0;
  virtual void SetTint(Color color) = 0;

 protected:
  ~Tinted() = default;
};

/// Anything with a filled share, from 0 to 1, that animations may change.
class Fillable {
 public:
  virtual float FillAmount() const = 0;
  virtual void SetFillAmount(float amount) = 0;

 protected:
  ~Fillable() = default;
};

/// An upright rectangle; `min` is its lower left corner.
struct Rect {
  Vec2 min{0}, max{0};

  bool operator==(const Rect&) const = default;
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

struct Ray {
  Vec3 origin{0}, direction{0, 0, 1};
};

/// The rotation of these angles in degrees, applied z, x, y.
Quat Euler(Vec3 degrees);
Vec3 EulerAngles(Quat rotation);
/// The upright rotation that turns z towards `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward);

/// Drops the fraction and stops at the integer's limits; NaN gives 0.
template <std::integral To = int>
constexpr To Saturate(double value) {
  using Limits = std::numeric_limits<To>;
  if (value != value) return 0;
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  return static_cast<To>(value);
}

}  // namespace Engine
