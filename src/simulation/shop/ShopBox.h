#pragma once

#include <functional>
#include <memory>

#include "foundation/records/ShopData.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/tween/Sequence.h"
#include "simulation/entity/Entity.h"
#include "simulation/entity/EntityData.h"

namespace Engine {
class Animator;
}

namespace Halvora::Game {

struct ShopBoxData : EntityData {
  std::shared_ptr<ShopData> Data;
  /// Runs once the box has opened.
  std::function<void()> Complete;
};

/// The present box that drops on a newly opened plot, shakes, and turns into the shop (about 3.35 s).
class ShopBox final : public Entity {
 protected:
  void OnInit(const Framework::UserData& userData) override;
  void OnShow(const Framework::UserData& userData) override;
  void OnHide(const Framework::UserData& userData) override;

 private:
  ShopBoxData m_Data;
  Engine::Handle<Engine::Animator> m_Animator;
  Engine::Sequence m_OpenTweenSeq;
};

}  // namespace Halvora::Game
