/*
 * Turns the graphic on the same object into a stencil mask and filters taps by hole rectangles.
 * Enabling saves the graphic's own stencil state, and each later change is derived from that saved
 * state rather than from the current one, so repeated changes don't pile up. Disabling puts the
 * saved state back.
 */
#include "ui/core/components/HoleMask.h"

#include <algorithm>

#include "platform/engine/assets/Fields.h"
#include "platform/engine/scene/SceneObject.h"

namespace Orvel::Components {

void HoleMask::Declare(Engine::Fields& fields) {
  fields.Field("stencilValue", stencilValue);
  fields.Field("showMaskGraphic", m_ShowMaskGraphic);
  fields.Field("holeImages", holeImages);
}

Engine::Graphic* HoleMask::graphic() const {
  return Object().Get<Engine::Graphic>();
}

void HoleMask::showMaskGraphic(bool show) {
  if (show == m_ShowMaskGraphic) return;
  m_ShowMaskGraphic = show;
  Apply();
}

bool HoleMask::MaskEnabled() const {
  return IsRunning() && graphic();
}

bool HoleMask::IsRaycastLocationValid(Engine::Vec2 screenPoint) const {
  if (!IsRunning()) return true;
  // Null handles count as no hole, and an empty list takes every point.
  return std::none_of(holeImages.begin(), holeImages.end(), [screenPoint](const auto& hole) {
    return hole && hole->ScreenRect().Contains(screenPoint);
  });
}

void HoleMask::OnEnable() {
  // Saved before `Apply()`, which overwrites the graphic's state.
  if (auto* shown = graphic()) m_Before = shown->Masking();
  Apply();
}

void HoleMask::OnDisable() {
  if (auto* shown = graphic()) shown->SetMasking(m_Before);
}

Engine::Stencil HoleMask::GetModifiedMaterial(const Engine::Stencil& baseMaterial) const {
  if (!MaskEnabled()) return baseMaterial;
  return {.reference = stencilValue,
          .test = Engine::Stencil::Test::Greater,
          .writes = false,
          .drawsColor = m_ShowMaskGraphic};
}

void HoleMask::Apply() {
  if (MaskEnabled()) graphic()->SetMasking(GetModifiedMaterial(m_Before));
}

}  // namespace Orvel::Components
