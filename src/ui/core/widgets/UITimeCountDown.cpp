/*
 * Reads a counter through timeCounterGetter when the label starts and then rewrites the remaining
 * time every second, so the getter has to be set before the start, or UpdateIntervalCounter called
 * afterwards.
 */
#include "ui/core/widgets/UITimeCountDown.h"

#include "foundation/time/TimeSpanExtension.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/widgets/Text.h"

void UITimeCountDown::Declare(Engine::Fields& fields) {
  fields.Field("text", text);
}

void UITimeCountDown::OnStart() {
  UpdateIntervalCounter();
  CallEvery(0, 1, [this] { UpdateTimeDisplay(); });
}

void UITimeCountDown::UpdateIntervalCounter() {
  if (timeCounterGetter) m_IntervalCounter = timeCounterGetter();
}

void UITimeCountDown::UpdateTimeDisplay() {
  if (!m_IntervalCounter || !text) return;
  const Engine::TimeSpan left = m_IntervalCounter->LeftTime();
  text->SetContent(Halvora::TimeSpanExtension::TimeFormat(left, false));
  // Zero already counts as due; with 5 seconds left nothing is called.
  if (left <= Engine::TimeSpan{} && countDownCallBack) countDownCallBack();
}

void UIElement::Declare(Engine::Fields& fields) {
  fields.Field("componentClassName", ComponentClassName);
  fields.Field("componentName", ComponentName);
}
