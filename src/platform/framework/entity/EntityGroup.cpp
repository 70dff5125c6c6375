/*
 * Lends out a group's scene objects and takes them back in two steps: `GiveBack` switches an
 * object off and queues it, and `Recycle` in a later frame either restores it for `Take` or
 * destroys it. Pools are keyed by asset name and come into being with the first `Take`. Their
 * handles may go empty, so they are checked or purged before use.
 */
#include "platform/framework/entity/EntityGroup.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/scene/World.h"

namespace Framework {

int EntityGroup::Pool::Alive() {
  std::erase_if(Made, [](const Handle& object) { return !object; });
  return static_cast<int>(Made.size());
}

void EntityGroup::Declare(Engine::Fields& fields) {
  fields.Field("keep", m_Keep);
}

Engine::SceneObject& EntityGroup::Make(const std::string& assetName, Pool& pool) {
  Engine::SceneObject& object = Engine::Templates::Current().Instantiate(assetName, Object(), false);
  pool.Made.push_back(object);
  return object;
}

Engine::SceneObject& EntityGroup::Take(const std::string& assetName) {
  Pool& pool = m_Pools[assetName];
  while (!pool.Resting.empty()) {
    Engine::SceneObject* object = pool.Resting.back();
    pool.Resting.pop_back();
    if (object) return *object;
  }
  return Make(assetName, pool);
}

void EntityGroup::GiveBack(const std::string& assetName, Engine::SceneObject& object) {
  object.SetActive(false);
  object.SetParent(Object());
  m_Resting.push_back({assetName, object, Engine::World::Current().FrameCount()});
}

void EntityGroup::Recycle() {
  const long frame = Engine::World::Current().FrameCount();
  // Entries are queued in frame order, so the first one from this frame ends the loop.
  while (!m_Resting.empty() && m_Resting.front().Frame < frame) {
    const Resting rested = std::move(m_Resting.front());
    m_Resting.pop_front();
    if (!rested.Object) continue;
    Pool& pool = m_Pools[rested.AssetName];
    // The object in hand is still counted: with `m_Keep` 2 and three alive it is destroyed, and
    // the next to come back is pooled.
    if (m_Keep > 0 && pool.Alive() > m_Keep) {
      // It goes at the end of the frame, but counts as gone at once.
      std::erase_if(pool.Made, [&](const Handle& object) { return object.Get() == rested.Object.Get(); });
      rested.Object->Destroy();
      continue;
    }
    Engine::Templates::Current().Restore(*rested.Object);
    pool.Resting.push_back(rested.Object);
  }
  if (m_Keep == 0) return;
  for (auto& [assetName, pool] : m_Pools) {
    if (pool.Alive() < m_Keep) {
      pool.Resting.push_back(Make(assetName, pool));
      return;
    }
  }
}

}  // namespace Framework
