#include "simulation/entity/CollectMoneyEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/assets/Fields.h"
#include "platform/engine/scene/SceneObject.h"

namespace Halvora::Game {

void CollectMoneyEffect::Declare(Engine::Fields& fields) {
  fields.Field("moneyEffect", MoneyEffect);
  fields.Field("progress", progress);
}

void CollectMoneyEffect::OnCreate() {
  for (const auto& child : Object().Children()) {
    if (child.get() != MoneyEffect.Get()) moneys.emplace_back(*child);
  }
  m_MoneyCount = static_cast<int>(moneys.size());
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
  const int n = static_cast<int>(std::ceil(m_MoneyCount * std::clamp(p, 0.0f, 1.0f)));
  for (int i = 0; i < m_MoneyCount; ++i) {
    if (moneys[i]) moneys[i]->SetActive(i < n);
  }
  m_Shown = n;
}

}  // namespace Halvora::Game
