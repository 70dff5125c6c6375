/*
 * Shows, freezes and wakes the guide character through the speed of his animator, 0 for frozen and
 * 1 for alive, and drops him in over half a second before waking him.
 */
#include "tutorial/widgets/GuideManLogic.h"

#include "platform/engine/tween/Animator.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/framework/core/FrameworkLog.h"

void GuideManLogic::OnCreate() {
  m_Animator = Object().GetBelow<Engine::Animator>();
  if (m_Animator) m_Animator->SetSpeed(0);
}

void GuideManLogic::OnShow(const Framework::UserData& /*userData*/) {
  Framework::FrameworkLog::Error("onShow");
}

bool GuideManLogic::animationEnabled() const {
  return m_Animator && m_Animator->Speed() > 0;
}

void GuideManLogic::animationEnabled(bool enabled) {
  if (m_Animator) m_Animator->SetSpeed(enabled ? 1.0f : 0.0f);
}

Engine::Vec3 GuideManLogic::topPosition() const {
  return Object().Position() + Engine::Vec3(0, BubbleHeight, 0);
}

void GuideManLogic::SetActive(bool active) {
  Object().SetActive(active);
}

Engine::RoutineHandle GuideManLogic::Fall() {
  SetActive(true);
  return StartRoutine(FallRoutine());
}

Engine::Routine GuideManLogic::FallRoutine() {
  const Engine::Vec3 p = Object().LocalPosition();
  // Only the height changes: x and z stay as placed, so he falls straight down from 5 to 0
  // whatever height he had before.
  Object().SetLocalPosition({p.x, 5, p.z});
  co_await Engine::MoveTo(*this, {p.x, 0, p.z}, 0.5f);
  animationEnabled(true);
}
