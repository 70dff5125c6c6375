/*
 * Runs one scale tween at a time: each press or release kills the running tween first, so that two
 * never pull at the same object.
 */
#include "ui/core/widgets/UIButton.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/tween/Tweens.h"

void UIButton::PointerDown() {
  m_Tween.Kill();
  m_Tween = Engine::ScaleTo(*this, PressedScale, Seconds);
}

void UIButton::PointerUp() {
  m_Tween.Kill();
  m_Tween = Engine::ScaleTo(*this, 1.0f, Seconds);
}

void UIButton::Declare(Engine::Fields& fields) {
  fields.Operation("PointerDown", this, &UIButton::PointerDown);
  fields.Operation("PointerUp", this, &UIButton::PointerUp);
}
