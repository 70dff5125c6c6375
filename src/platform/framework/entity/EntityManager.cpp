/*
 * Turns requests into shown entities and takes them down again. A request waits in `m_Loading`
 * until its asset is loaded, then `Show` takes an object from the group, adds fresh logic to it
 * and moves the id to `m_Shown`. Hiding reverses this and gives the object back to the group.
 * Hooks may hide, attach or detach entities in the middle of any of these steps, so state is
 * changed before a hook runs and read again after it.
 */
#include "platform/framework/entity/EntityManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/framework/core/EventPool.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/entity/EntityGroup.h"
#include "platform/framework/resource/ResourceLoader.h"

namespace Framework {

void EntityManager::Request(EntityRequest request, LogicMaker makeLogic) {
  const int id = request.EntityId;
  if (HasEntity(id) || IsLoadingEntity(id)) throw std::logic_error(Format("Entity id {0} is in use.", id));

  // The pointer marks this very request. If id 7 is requested, hidden and requested again, the
  // first load finds the second request's pointer under 7 and shows nothing.
  const auto pending = m_Loading[id] = std::make_shared<const EntityRequest>(std::move(request));
  Get<ResourceLoader>().Load(
      *this, pending->AssetName, 0,
      [=, this] {
        const auto loading = m_Loading.find(id);
        if (loading == m_Loading.end() || loading->second != pending) return;
        m_Loading.erase(loading);
        Show(*pending, makeLogic);
      },
      [=, this](const std::string& error) {
        HideEntity(id);
        Get<EventPool>().Fire(this, ShowEntityFailureEventArgs{{}, *pending, error});
      });
}

void EntityManager::Show(const EntityRequest& request, LogicMaker makeLogic) {
  Engine::SceneObject& object = Group(request.GroupName).Take(request.AssetName);
  auto& entity = static_cast<EntityBehaviour&>(object.Add(makeLogic()));
  entity.m_Id = request.EntityId;
  entity.m_AssetName = request.AssetName;
  entity.m_GroupName = request.GroupName;
  entity.m_Shown = true;
  // Registered before any hook runs, so that the hooks can find the entity by id or hide it.
  m_Shown[entity.m_Id] = entity;

  object.SetActive(true);
  if (entity.m_Shown) entity.OnInit(request.UserData);
  if (!entity.m_Shown) return;
  object.SetActive(true);  // `OnInit` may have switched it off.
  entity.OnShow(request.UserData);
  if (entity.m_Shown) Get<EventPool>().Fire(this, ShowEntitySuccessEventArgs{{}, request, entity});
}

void EntityManager::HideEntity(int entityId, const UserData& userData) {
  m_Loading.erase(entityId);
  if (EntityBehaviour* entity = GetEntity(entityId)) HideEntity(*entity, userData);
}

void EntityManager::HideEntity(EntityBehaviour& entity, const UserData& userData) {
  // Clearing the flag first makes a second hide from one of the hooks below return at once.
  if (!std::exchange(entity.m_Shown, false)) return;
  m_Shown.erase(entity.m_Id);

  // Works on a copy, because hiding a child removes it from the list. A hook of an earlier child
  // may have moved a later one to another parent, which the check then spares.
  for (EntityBehaviour* child : std::vector(entity.m_ChildEntities)) {
    if (child && child->m_ParentEntity == &entity) HideEntity(*child, userData);
  }
  DetachEntity(entity);
  entity.OnHide(userData);

  Group(entity.m_GroupName).GiveBack(entity.m_AssetName, entity.Object());
  // The logic goes, while its scene object stays with the group for another show.
  entity.Destroy();
  Get<EventPool>().Fire(
      this, HideEntityCompleteEventArgs{{}, {entity.m_Id, entity.m_AssetName, entity.m_GroupName, userData}});
}

void EntityManager::AttachEntity(EntityBehaviour& child, EntityBehaviour* parent, std::string_view mountPath,
                                 const UserData& userData) {
  // Detaching comes first so that a child is never listed under two parents. Its hooks may hide
  // either entity, hence the checks after it.
  DetachEntity(child);
  if (!parent || !parent->m_Shown) HideEntity(child);
  // A null parent has had the child hidden by now, so this return also guards the uses of `parent`
  // below.
  if (!child.m_Shown) return;

  Engine::SceneObject* mount = parent->Object().Find(mountPath);
  if (!mount) {
    FrameworkLog::Fatal("'{0}' has no object '{1}' to attach to.", parent->m_AssetName, mountPath);
    mount = &parent->Object();
  }
  child.Object().SetParent(*mount);
  child.m_ParentEntity = parent;
  parent->m_ChildEntities.emplace_back(child);

  parent->OnAttached(child, *mount, userData);
  // `OnAttached` may have detached the child or moved it elsewhere.
  if (child.m_ParentEntity == parent) child.OnAttachTo(*parent, *mount, userData);
}

void EntityManager::DetachEntity(EntityBehaviour& child) {
  EntityBehaviour* parent = std::exchange(child.m_ParentEntity, nullptr);
  if (!parent) return;
  // Both ends of the link are cleared before the hooks run, so they see the child as already free.
  std::erase(parent->m_ChildEntities, &child);
  child.Object().SetParent(Group(child.m_GroupName).Object());

  parent->OnDetached(child);
  child.OnDetachFrom(*parent);
}

void EntityManager::DetachChildEntities(EntityBehaviour& parent) {
  for (EntityBehaviour* child : std::vector(parent.m_ChildEntities)) {
    if (child) DetachEntity(*child);
  }
}

EntityBehaviour* EntityManager::GetEntity(int entityId) const {
  const auto found = m_Shown.find(entityId);
  return found == m_Shown.end() ? nullptr : found->second.Get();
}

int EntityManager::EntityCount(std::string_view groupName) const {
  return static_cast<int>(std::ranges::count_if(
      m_Shown, [&](const auto& shown) { return shown.second && shown.second->GroupName() == groupName; }));
}

void EntityManager::Update(float elapseSeconds, float realElapseSeconds) {
  for (const auto& child : Object().Children()) {
    if (auto* group = child->Get<EntityGroup>()) group->Recycle();
  }

  // An update may hide any entity, so the next one is looked up afresh.
  for (auto next = m_Shown.begin(); next != m_Shown.end();) {
    const int id = next->first;
    if (EntityBehaviour* entity = next->second) entity->OnUpdate(elapseSeconds, realElapseSeconds);
    // Searches by id because the old iterator may be gone. With ids 3, 5 and 8, if the update of 3
    // hides 5, the next is 8.
    next = m_Shown.upper_bound(id);
  }
}

EntityGroup& EntityManager::Group(std::string_view groupName) const {
  const Engine::SceneObject* object = Object().Find(groupName);
  EntityGroup* group = object ? object->Get<EntityGroup>() : nullptr;
  // `Request` does not look up the group, so a wrong name surfaces here once the asset has loaded.
  if (!group) throw std::logic_error(Format("There is no entity group '{0}'.", groupName));
  return *group;
}

}  // namespace Framework
