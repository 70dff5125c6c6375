#include "platform/framework/entity/EntityGroup.h"

#include "platform/engine/assets/Templates.h"
#include "platform/engine/scene/World.h"

namespace Framework {

Engine::SceneObject& EntityGroup::Take(const std::string& assetName) {
  for (auto& pool = m_Pools[assetName]; !pool.empty();) {
    Engine::SceneObject* object = pool.back();
    pool.pop_back();
    if (object) return *object;
  }
  return Engine::Templates::Current().Instantiate(assetName, Object(), false);
}

void EntityGroup::GiveBack(const std::string& assetName, Engine::SceneObject& object) {
  object.SetActive(false);
  object.SetParent(Object());
  m_Resting.push_back({assetName, object, Engine::World::Current().FrameCount()});
}

void EntityGroup::Recycle() {
  const long frame = Engine::World::Current().FrameCount();
  while (!m_Resting.empty() && m_Resting.front().Frame < frame) {
    const Resting rested = std::move(m_Resting.front());
    m_Resting.pop_front();
    if (!rested.Object) continue;
    Engine::Templates::Current().Restore(*rested.Object);
    m_Pools[rested.AssetName].push_back(rested.Object);
  }
}

}  // namespace Framework
