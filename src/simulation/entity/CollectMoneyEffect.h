#pragma once

#include <vector>

#include "platform/engine/routine/Routine.h"
#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/SceneBehaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Halvora::Game {

/// The heap of notes on a shop's counter: it shows the share of its notes that its progress asks for.
/// Without an authored list of notes, the children of its object are the notes.
class CollectMoneyEffect final : public Engine::SceneBehaviour {
 public:
  float Progress() const { return progress; }
  void SetProgress(float value) {
    progress = value;
    m_MoneyChanged = true;
  }
  /// The number of notes shown now.
  int ShownCount() const { return m_Shown; }
  /// Switches the collecting burst, if the template has one.
  void SetEffectActive(bool active);
  /// Sends notes flying towards `pos` for 2 s: the shorter the collection, in seconds, the faster and denser.
  void Play(Engine::Vec3 pos, float collectDuration);

  void Declare(Engine::Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override { ShowHeap(progress); }

 private:
  void OnFrame(float elapsed) override;
  void ShowHeap(float p);
  Engine::Routine SwitchEffectOff();

  Engine::Handle<Engine::ParticleSystem> moneyParticleSystem;
  Engine::Handle<Engine::SceneObject> MoneyEffect;
  std::vector<Engine::Handle<Engine::SceneObject>> moneys;
  int m_MoneyCount = 0;
  int m_Shown = 0;
  float progress = 0;
  bool m_MoneyChanged = false;
};

}  // namespace Halvora::Game
