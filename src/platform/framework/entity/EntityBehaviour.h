#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/SceneObject.h"
#include "platform/framework/core/UserData.h"

namespace Framework {

/// The logic of one showing of an entity. Every show makes a new one and runs `OnInit`, then `OnShow`; the
/// manager switches and parents the scene object, so no hook needs to call its base.
class EntityBehaviour : public Engine::SceneBehaviour {
 public:
  int Id() const { return m_Id; }
  const std::string& AssetName() const { return m_AssetName; }
  const std::string& GroupName() const { return m_GroupName; }

  /// False from the moment it is hidden; handles to it read empty from the end of that frame.
  bool IsShown() const { return m_Shown; }

  EntityBehaviour* ParentEntity() const { return m_ParentEntity; }
  const std::vector<Engine::Handle<EntityBehaviour>>& ChildEntities() const { return m_ChildEntities; }

 protected:
  virtual void OnInit(const UserData& /*userData*/) {}
  virtual void OnShow(const UserData& /*userData*/) {}
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  /// Runs after what was attached has been hidden.
  virtual void OnHide(const UserData& /*userData*/) {}

  /// Tells the parent, before the child's `OnAttachTo`; `mount` is the object that the child now hangs under.
  virtual void OnAttached(EntityBehaviour& /*child*/, Engine::SceneObject& /*mount*/,
                          const UserData& /*userData*/) {}
  virtual void OnAttachTo(EntityBehaviour& /*parent*/, Engine::SceneObject& /*mount*/,
                          const UserData& /*userData*/) {}
  virtual void OnDetached(EntityBehaviour& /*child*/) {}
  virtual void OnDetachFrom(EntityBehaviour& /*parent*/) {}

 private:
  friend class EntityManager;

  int m_Id = 0;
  std::string m_AssetName;
  std::string m_GroupName;
  bool m_Shown = false;
  Engine::Handle<EntityBehaviour> m_ParentEntity;
  std::vector<Engine::Handle<EntityBehaviour>> m_ChildEntities;
};

}  // namespace Framework
