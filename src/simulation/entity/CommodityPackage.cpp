/*
 * Attaches a dish to the visitor named in its record and sets its offset there.
 */
#include "simulation/entity/CommodityPackage.h"

#include "foundation/startup/GameEntry.h"
#include "platform/framework/entity/EntityManager.h"
#include "simulation/visitor/Visitor.h"

namespace Halvora::Game {

// Has to come before the dish is shown, since Food::OnShow reads the owner once, to attach to it.
void FoodData::SetOwner(Visitor& visitor) {
  Owner = visitor;
}

void Food::OnShow(const Framework::UserData& userData) {
  const auto* food = Framework::As<std::shared_ptr<FoodData>>(userData);
  // Without a record the member is cleared, and the attach call gets a null owner.
  data = food ? *food : nullptr;
  GameEntry::Entity().AttachEntity(*this, data ? data->Owner.Get() : nullptr);
}

void Food::OnAttachTo(Framework::EntityBehaviour&, Engine::SceneObject&, const Framework::UserData&) {
  Object().SetLocalPosition({0.5f, 0.5f, 0.5f});
}

}  // namespace Halvora::Game
