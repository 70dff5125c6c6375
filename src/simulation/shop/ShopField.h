#pragma once

#include <memory>

#include "foundation/records/ShopFieldData.h"
#include "platform/engine/scene/Handle.h"
#include "simulation/entity/Entity.h"
#include "simulation/entity/EntityData.h"

namespace Engine {
class SceneText;
}

namespace Halvora::Game {

/// A locked building plot with its price and hammer. It is shown with its `ShopFieldData` as a shared
/// pointer and refreshes its look every second.
class ShopField final : public Building {
 public:
  ShopFieldData& Data() const { return *data; }
  const std::shared_ptr<ShopFieldData>& DataPtr() const { return data; }
  int PositionIndex() const { return data->PositionIndex(); }
  void UpdateState() { Refresh(false); }

 protected:
  void OnInit(const Framework::UserData& userData) override;
  void OnShow(const Framework::UserData& userData) override;

 private:
  void Refresh(bool setPrice);

  std::shared_ptr<ShopFieldData> data;
  Engine::Handle<Engine::SceneObject> _goCost, _goUnlockAble, _goCannotUnlock, _goChuizi;
  Engine::Handle<Engine::SceneText> _costText;
};

}  // namespace Halvora::Game
