#pragma once

#include "foundation/amounts/Money.h"
#include "platform/engine/scene/Handle.h"
#include "platform/framework/entity/EntityBehaviour.h"
#include "simulation/entity/EntityData.h"

namespace Engine {
class SceneText;
}

namespace Halvora::Game {

struct BillMoneyTextData : EntityData {
  Money money;
  Framework::EntityBehaviour* entity = nullptr;
  Engine::Vec3 ShowPosition{0};
  Engine::Vec3 forward{0, 0, 1};
};

/// The amount a shop has just taken, rising over its counter; it hides itself after a second.
class BillMoneyText final : public Framework::EntityBehaviour {
 protected:
  void OnInit(const Framework::UserData& userData) override;
  void OnShow(const Framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  float m_ShowTime = 0;
  Engine::Handle<Engine::SceneText> text;
};

}  // namespace Halvora::Game
