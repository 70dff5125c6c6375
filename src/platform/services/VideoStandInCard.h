#pragma once

#include <functional>

#include "platform/engine/scene/SceneBehaviour.h"

namespace Engine {
class Text;
}

namespace Services {

/// The card that stands in for a video: it counts down and then reports a paid-out video, or reports a
/// cancel when its button is pressed. It reports once and then removes itself.
class VideoStandInCard : public Engine::SceneBehaviour {
 public:
  /// Called with true when the countdown ran out, false on a cancel.
  std::function<void(bool rewarded)> Finished;

  void Begin(float seconds, float cancelAfter);
  void Cancel() { Finish(false); }

  void Declare(Engine::Fields& fields) override;

 private:
  void OnFrame(float elapsed) override;
  void Finish(bool rewarded);
  void ShowSeconds();

  Engine::Handle<Engine::Text> m_Countdown;
  float m_Left = 0;
  /// Negative for never.
  float m_CancelIn = -1;
  bool m_Done = false;
};

}  // namespace Services
