#pragma once

#include <optional>

#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/SceneBehaviour.h"

namespace Engine {

/// Where a ray met a collider.
struct RayHit {
  Handle<SceneObject> Object;
  Vec3 Point{0};
  /// In lengths of the ray's direction.
  float Distance = 0;
};

/// A box in its object's local space that rays can hit.
class BoxCollider : public SceneBehaviour {
 public:
  void Declare(Fields& fields) override;

  Vec3 Center() const { return m_Center; }
  void SetCenter(Vec3 center) { m_Center = center; }
  Vec3 Size() const { return m_Size; }
  void SetSize(Vec3 size) { m_Size = size; }

  /// Where the ray enters the box. One that starts inside misses it.
  std::optional<RayHit> Intersect(const Ray& ray) const;

 private:
  Vec3 m_Center{0};
  Vec3 m_Size{1};
};

/// The nearest hit among the world's running colliders.
std::optional<RayHit> CastRay(const Ray& ray);

}  // namespace Engine
