/*
 * Runs the countdown frame by frame until it runs out, the cancel timer fires or Cancel is called;
 * all three end in Finish, where m_Done lets the first one through.
 */
#include "platform/services/VideoStandInCard.h"

#include <cmath>

#include "platform/engine/assets/Fields.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/widgets/Text.h"

namespace Services {

void VideoStandInCard::Declare(Engine::Fields& fields) {
  fields.Required("countdown", m_Countdown);
  fields.Operation("Cancel", this, &VideoStandInCard::Cancel);
}

void VideoStandInCard::Begin(float seconds, float cancelAfter) {
  m_Left = seconds;
  m_CancelIn = cancelAfter;
  m_Done = false;
  ShowSeconds();
}

void VideoStandInCard::OnFrame(float elapsed) {
  if (m_Done) return;
  // Tested before the countdown, so a long frame that ends both timers counts as a cancel.
  if (m_CancelIn >= 0 && (m_CancelIn -= elapsed) <= 0) return Finish(false);
  m_Left -= elapsed;
  if (m_Left <= 0) return Finish(true);
  ShowSeconds();
}

void VideoStandInCard::ShowSeconds() {
  // Rounded up: 2.4 seconds left show as 3.
  if (m_Countdown) m_Countdown->SetContent(std::to_string(static_cast<int>(std::ceil(m_Left))));
}

void VideoStandInCard::Finish(bool rewarded) {
  if (m_Done) return;
  m_Done = true;
  Object().Destroy();
  // Emptied before it is called, so the callback cannot run twice.
  if (Finished) std::exchange(Finished, {})(rewarded);
}

}  // namespace Services
