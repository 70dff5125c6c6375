/*
 * Adds up frame time until the show time is used up, then closes the form. The skip operation and
 * the countdown share one way out, and the video service gets its answer from the close callback,
 * not from the button.
 */
#include "ui/rewards/video/UI_AdRewardVideo.h"

#include <cmath>

#include "foundation/startup/GameEntry.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/form/FormManager.h"
#include "platform/framework/text/Format.h"
#include "progression/video/AdvertisementComponent.h"

std::string UI_AdRewardVideo::Label(float left) {
  // Rounding up keeps 0 off the label while time is left: 0.3 seconds still reads 1.
  return Framework::Format("跳过({0}s)", static_cast<int>(std::ceil(left)));
}

void UI_AdRewardVideo::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Required("timeText", timeText);
  fields.Operation("Close", this, &UI_AdRewardVideo::Close);
}

void UI_AdRewardVideo::Close() {
  // A call while the form is not open does nothing.
  if (IsOpen()) GameEntry::UI().CloseUIForm(*this);
}

void UI_AdRewardVideo::OnOpen(const Framework::UserData& userData) {
  UGui::OnOpen(userData);
  m_PassedTime = 0;
  ShowLeft(ShowTime);
}

void UI_AdRewardVideo::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGui::OnUpdate(elapseSeconds, realElapseSeconds);
  m_PassedTime += elapseSeconds;
  const float left = ShowTime - m_PassedTime;
  if (left <= 0) {
    Close();
  } else {
    ShowLeft(left);
  }
}

void UI_AdRewardVideo::OnClose(const Framework::UserData& userData) {
  UGui::OnClose(userData);
  GameEntry::Advertisement().OnRewardVideoFinished("");
}

void UI_AdRewardVideo::ShowLeft(float left) {
  if (timeText) timeText->SetContent(Label(left));
}
