#pragma once

#include <vector>

#include "platform/engine/widgets/Graphic.h"

namespace Orvel::Components {

/// A screen-wide mask, such as the tutorial's, that takes every tap outside its holes and lets taps inside
/// them through. Its graphic draws only where its stencil value is greater than the buffer's, so holes that
/// an earlier graphic wrote into the stencil show what lies below.
class HoleMask : public Engine::SceneBehaviour, public Engine::RaycastFilter {
 public:
  int stencilValue = 1;
  std::vector<Engine::Handle<Engine::SceneObject>> holeImages;

  bool showMaskGraphic() const { return m_ShowMaskGraphic; }
  void showMaskGraphic(bool show);
  Engine::Graphic* graphic() const;
  Engine::SceneObject& rectTransform() const { return Object(); }

  /// True while enabled with a graphic.
  bool MaskEnabled() const;
  /// The stencil state that the mask's graphic draws with, made from the one it had: while the mask is
  /// enabled, drawn where `stencilValue` is greater than the buffer, in colour only if `showMaskGraphic`.
  Engine::Stencil GetModifiedMaterial(const Engine::Stencil& baseMaterial) const;
  /// False inside a hole, which lets the pointer pass; a disabled mask takes every point.
  bool IsRaycastLocationValid(Engine::Vec2 screenPoint) const override;

  void Declare(Engine::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Apply();

  bool m_ShowMaskGraphic = true;
  Engine::Stencil m_Before{};
};

}  // namespace Orvel::Components
