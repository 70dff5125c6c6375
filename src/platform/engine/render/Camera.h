#pragma once

#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/scene/SceneObject.h"

#include <memory>

namespace Engine {

/// Looks along its object's z axis, and draws to the screen or into a texture.
class Camera : public SceneBehaviour {
 public:
  /// The camera that draws to the screen: of those running without a target, the first. May be null.
  static Camera* Main();

  bool IsOrthographic() const { return !m_FieldOfView; }
  /// World units from the centre of an orthographic view to its top edge.
  float OrthoSize() const { return m_OrthoSize; }
  void SetOrthoSize(float size) { m_OrthoSize = size; }

  /// With a target, the camera draws only while a widget shows it.
  const std::shared_ptr<RenderTexture>& Target() const { return m_Target; }
  void SetTarget(std::shared_ptr<RenderTexture> target) { m_Target = std::move(target); }

  /// Unless the template says otherwise: the sky on the screen, and transparent in a texture.
  Color Background() const;
  /// Whether the object's layer is one of the camera's.
  bool Sees(const SceneObject& object) const { return m_Layers >> object.Layer() & 1; }
  /// Bit n stands for layer n.
  unsigned Layers() const { return m_Layers; }

  /// Screen points count from the bottom left of the screen, or of the target if there is one.
  Vec2 WorldToScreen(Vec3 point) const;
  /// Starts on the near plane and has a unit direction.
  Ray ScreenRay(Vec2 screenPoint) const;

  /// The object's placement without its scale.
  Mat4 CameraToWorld() const;
  Mat4 WorldToClip() const;

  void Declare(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Vec2 ViewSize() const;
  Mat4 Projection() const;

  float m_OrthoSize = 5;
  std::optional<float> m_FieldOfView;
  float m_Near = 0.3f;
  float m_Far = 300;
  unsigned m_Layers = ~0u;
  std::optional<Color> m_Background;
  std::shared_ptr<RenderTexture> m_Target;
};

}  // namespace Engine
