/*
 * Flashes a material by tweening its colour up and back, in one sequence that each new flash
 * replaces.
 */
#include "ui/core/FlashMaterial.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/tween/Tweens.h"

namespace Orvel::Components {

void FlashMaterial::Declare(Engine::Fields& fields) {
  fields.Field("lightNormal", LightNormal);
  fields.Field("lightFlash", LightFlash);
  fields.Operation("Flash", this, &FlashMaterial::Flash);
}

void FlashMaterial::Flash() {
  m_Sequence.Kill();
  if (!material) return;
  material->color = LightNormal;
  // The lambdas hold their own shared pointer, so a running flash stays with its material even
  // after SetMaterial swaps it.
  const auto get = [m = material] { return m->color; };
  const auto set = [m = material](Engine::Color color) { m->color = color; };
  m_Sequence = Engine::Sequence(*this)
                   .Append(Engine::TweenTo(*this, get, set, LightFlash, 0.1f))
                   .Append(Engine::TweenTo(*this, get, set, LightNormal, 0.05f));
}

}  // namespace Orvel::Components
