#pragma once

#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/SceneBehaviour.h"

namespace Engine {
class TweenAnimation;
}

/// A light that flashes again and again: it restarts the tween animation of its object every `delayTime`
/// seconds, unless that animation is bound to run something when it plays.
class Eff_Guangxiao final : public Engine::SceneBehaviour {
 public:
  void Declare(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnFrame(float elapsed) override;

  float delayTime = 1;
  float cdTime = 0;
  Engine::Handle<Engine::TweenAnimation> tween;
};

/// Plays the opening sound of the treasure box; its opening animation calls `OnOpen`.
class TreasureBoxAnimation final : public Engine::SceneBehaviour {
 public:
  void OnOpen();
  void Declare(Engine::Fields& fields) override;
};
