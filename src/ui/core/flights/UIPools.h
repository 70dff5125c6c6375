#pragma once

#include <optional>
#include <vector>

#include "platform/engine/scene/SceneObject.h"

/// A pool of screen objects such as flying icons: parked ones wait inactive under `idlesTs` and are reused
/// first-in first-out; new ones are cloned from `prefab` only when none is parked. Pools never shrink.
class UIPools : public Engine::SceneBehaviour {
 public:
  void InitPools(Engine::SceneObject& poolsTs, Engine::SceneObject& idlesTs, Engine::SceneObject& prefab);

  /// An active object under `poolsTs`; activating it runs its flight's enable step.
  Engine::SceneObject& GetPools();
  /// `num` objects placed at `basePoint`'s world position, in creation order. The list is the pool's own and
  /// is refilled by the next call, so that repeated bursts allocate nothing. When `poolsTs` has a canvas of
  /// its own, the objects in use draw above the screen that `basePoint` lies on until the last is parked.
  const std::vector<Engine::SceneObject*>& CreateItem(const Engine::SceneObject& basePoint, int num);
  /// Sets that lift again, after the form that holds the pool has had its sorting order set.
  void KeepLift();
  /// Parks it; null is ignored.
  void PutIdles(Engine::SceneObject* item);
  bool IsPlaying() const { return !pools.empty(); }

  /// A flight calls this when its icon lands.
  virtual void OnComplete(Engine::SceneObject& item) { PutIdles(&item); }
  /// Parks every object in use.
  virtual void OnComplete();

  const std::vector<Engine::Handle<Engine::SceneObject>>& InUse() const { return pools; }
  const std::vector<Engine::Handle<Engine::SceneObject>>& Parked() const { return idles; }

  void Declare(Engine::Fields& fields) override;

 protected:
  std::vector<Engine::Handle<Engine::SceneObject>> pools;
  std::vector<Engine::Handle<Engine::SceneObject>> idles;
  Engine::Handle<Engine::SceneObject> poolsTs, idlesTs, prefab;

 private:
  void LiftAbove(const Engine::SceneObject& source);

  std::vector<Engine::SceneObject*> m_Created;
  std::optional<int> m_LiftedOrder;
  std::vector<Engine::Handle<Engine::SceneObject>> m_Parking;
};
