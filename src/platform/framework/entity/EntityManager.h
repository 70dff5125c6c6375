#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>

#include "platform/framework/core/FrameworkModule.h"
#include "platform/framework/core/PoolEventArgs.h"
#include "platform/framework/entity/EntityBehaviour.h"

namespace Framework {

class EntityGroup;

/// Which entity is meant, and the user data of its show or hide.
struct EntityRequest {
  int EntityId = 0;
  std::string AssetName;
  std::string GroupName;
  Framework::UserData UserData;
};

struct ShowEntitySuccessEventArgs : PoolEventArgs, EntityRequest {
  /// Empty if the entity has been hidden again before the notification arrives.
  Engine::Handle<EntityBehaviour> Logic;
};

struct ShowEntityFailureEventArgs : PoolEventArgs, EntityRequest {
  std::string ErrorMessage;
};

struct HideEntityCompleteEventArgs : PoolEventArgs, EntityRequest {};

/// Shows templates as entities in the `EntityGroup`s on its object's children, and updates them by rising id.
class EntityManager : public FrameworkModule {
 public:
  EntityManager() : FrameworkModule(ModuleOrder::Entities) {}

  /// The entity appears on a later frame, and the event pool tells the outcome.
  /// Throws `std::logic_error` for an id that is shown or loading.
  template <std::derived_from<EntityBehaviour> TLogic>
  void ShowEntity(int entityId, std::string assetName, std::string groupName, UserData userData = {}) {
    Request({entityId, std::move(assetName), std::move(groupName), std::move(userData)},
            []() -> std::unique_ptr<EntityBehaviour> { return std::make_unique<TLogic>(); });
  }

  /// Hides what is attached to the entity and then the entity, or calls off its loading.
  /// Hiding twice does no harm, and an entity may hide itself from any of its hooks.
  void HideEntity(int entityId, const UserData& userData = {});
  void HideEntity(EntityBehaviour& entity, const UserData& userData = {});

  /// Hangs the child under the parent's object, or under the object at `mountPath` below it, keeping its
  /// local placement. If the parent is null or hidden, the child is hidden, as it would have been with it.
  void AttachEntity(EntityBehaviour& child, EntityBehaviour* parent, std::string_view mountPath = ".",
                    const UserData& userData = {});
  /// Returns the child to its group, still shown.
  void DetachEntity(EntityBehaviour& child);
  void DetachChildEntities(EntityBehaviour& parent);

  /// The shown entity, or null.
  EntityBehaviour* GetEntity(int entityId) const;
  bool HasEntity(int entityId) const { return GetEntity(entityId) != nullptr; }
  bool IsLoadingEntity(int entityId) const { return m_Loading.contains(entityId); }
  /// How many entities of that group are shown.
  int EntityCount(std::string_view groupName) const;

 private:
  using LogicMaker = std::unique_ptr<EntityBehaviour> (*)();

  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Request(EntityRequest request, LogicMaker makeLogic);
  void Show(const EntityRequest& request, LogicMaker makeLogic);
  EntityGroup& Group(std::string_view groupName) const;

  /// The request that each loading id waits for; an id may be called off and asked for again in one frame.
  std::map<int, std::shared_ptr<const EntityRequest>> m_Loading;
  std::map<int, Engine::Handle<EntityBehaviour>> m_Shown;
};

}  // namespace Framework
