#include "platform/framework/entity/EntityGroup.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/scene/World.h"

namespace Framework {

void EntityGroup::Declare(Engine::Fields& fields) {
  fields.Field("keep", m_Keep);
}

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
    auto& pool = m_Pools[rested.AssetName];
    std::erase_if(pool, [](const auto& object) { return !object; });
    if (m_Keep > 0 && std::ssize(pool) >= m_Keep) {
      rested.Object->Destroy();
      continue;
    }
    Engine::Templates::Current().Restore(*rested.Object);
    pool.push_back(rested.Object);
  }
}

}  // namespace Framework
