#pragma once

#include "platform/engine/assets/Fields.h"
#include "platform/engine/widgets/Graphic.h"

namespace Engine {

/// Fades the graphics on its object and below it together. Faded out, they still take the pointer.
class CanvasGroup : public SceneBehaviour, public Tinted, public RaycastFilter {
 public:
  void Declare(Fields& fields) override {
    fields.Field("alpha", m_Alpha);
    fields.Field("takesPointer", m_TakesPointer);
  }

  float Alpha() const { return m_Alpha; }
  void SetAlpha(float alpha) { m_Alpha = glm::clamp(alpha, 0.0f, 1.0f); }

  /// False lets the pointer through the whole group.
  bool TakesPointer() const { return m_TakesPointer; }
  void SetTakesPointer(bool takesPointer) { m_TakesPointer = takesPointer; }

  /// Only the alpha counts.
  Color Tint() const override { return {.a = m_Alpha}; }
  void SetTint(Color tint) override { SetAlpha(tint.a); }

  bool IsRaycastLocationValid(Vec2 /*screenPoint*/) const override { return m_TakesPointer; }

 private:
  float m_Alpha = 1;
  bool m_TakesPointer = true;
};

}  // namespace Engine
