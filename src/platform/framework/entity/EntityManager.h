#pragma once

#include <concepts>
#include <string>

#include "platform/framework/core/FrameworkModule.h"
#include "platform/framework/entity/EntityBehaviour.h"

namespace Framework {

class EntityManager : public FrameworkModule {
 public:
  template <std::derived_from<EntityBehaviour> TLogic>
  void ShowEntity(int entityId, std::string assetName, std::string groupName, UserData userData = {});
  void HideEntity(int entityId, const UserData& userData = {});
};

}  // namespace Framework
