/*
 * Shows a heap of notes by progress and plays a burst of flying ones. SetProgress only marks the
 * heap as changed, and the next frame redraws it once, however often it was set. Play works apart
 * from the heap: it aims and tunes the particles, then leaves a routine to switch them off.
 */
#include "simulation/entity/CollectMoneyEffect.h"

#include <algorithm>
#include <cmath>

#include "foundation/Constants.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/scene/SceneObject.h"

namespace Halvora::Game {

void CollectMoneyEffect::Declare(Engine::Fields& fields) {
  fields.Field("moneyEffect", MoneyEffect);
  fields.Field("progress", progress);
}

void CollectMoneyEffect::OnCreate() {
  for (const auto& child : Object().Children()) {
    // The burst object may hang among the notes; listed with them, it would be switched on and off
    // by ShowHeap.
    if (child.get() != MoneyEffect.Get()) moneys.emplace_back(*child);
  }
  m_MoneyCount = static_cast<int>(moneys.size());
  if (MoneyEffect) moneyParticleSystem = MoneyEffect->GetBelow<Engine::ParticleSystem>();
}

void CollectMoneyEffect::Play(Engine::Vec3 pos, float collectDuration) {
  if (!MoneyEffect) return;
  const Engine::Vec3 towards = pos - MoneyEffect->Position();
  // A target at the effect's own position gives no direction, so the old facing is kept.
  if (glm::length(towards) > 0) MoneyEffect->SetForward(towards);
  MoneyEffect->SetActive(true);
  if (moneyParticleSystem) {
    using namespace Constant::GameConfig;
    // A collection of 3 s or more gives t = 1, the slowest and thinnest burst. For 1.5 s, t is
    // 0.5, the speed 26.5 and the emission rate 37.5 rounded up to 38.
    const float t = std::clamp(collectDuration / 3, 0.0f, 1.0f);
    const float speed = 8 + 37 * (1 - t);
    moneyParticleSystem->SetDuration(
        std::lerp(CollectMoneyEffectMinDuration, CollectMoneyEffectMaxDuration, t) - 0.7f);
    moneyParticleSystem->SetStartSpeed(speed);
    // Speed times lifetime is 5 at every speed, so by their start speed alone the notes fly
    // equally far.
    moneyParticleSystem->SetStartLifetime(5 / speed);
    moneyParticleSystem->SetEmissionRate(std::ceil(25 + 25 * (1 - t)));
    moneyParticleSystem->Play();
  }
  StartRoutine(SwitchEffectOff());
}

Engine::Routine CollectMoneyEffect::SwitchEffectOff() {
  co_await Engine::Seconds(2);
  SetEffectActive(false);
}

void CollectMoneyEffect::SetEffectActive(bool active) {
  if (MoneyEffect) MoneyEffect->SetActive(active);
}

void CollectMoneyEffect::OnFrame(float) {
  if (!m_MoneyChanged) return;
  m_MoneyChanged = false;
  ShowHeap(progress);
}

void CollectMoneyEffect::ShowHeap(float p) {
  // Rounding up keeps at least one note in sight for any progress above zero: of 10 notes, 0.01
  // shows 1 and 0.25 shows 3.
  const int n = static_cast<int>(std::ceil(m_MoneyCount * std::clamp(p, 0.0f, 1.0f)));
  for (int i = 0; i < m_MoneyCount; ++i) {
    if (moneys[i]) moneys[i]->SetActive(i < n);
  }
  m_Shown = n;
}

}  // namespace Halvora::Game
