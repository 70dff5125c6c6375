/*
 * Enters the framework's component classes in the registry, each under a literal equal to its
 * class name. The entries are alphabetical, and their order does not decide which module works
 * first in a frame: that comes from the `ModuleOrder` each module hands to its base class. Being
 * listed here does not make a component available to `FrameworkComponent::Get` either, because
 * that searches the current world's tree and throws when the component is not there.
 */
#include "platform/framework/FrameworkComponents.h"

#include "platform/framework/core/EventPool.h"
#include "platform/framework/core/IdleComponents.h"
#include "platform/framework/data/DataTableStore.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/data/SettingStore.h"
#include "platform/framework/entity/EntityGroup.h"
#include "platform/framework/entity/EntityManager.h"
#include "platform/framework/form/FormManager.h"
#include "platform/framework/resource/ResourceLoader.h"
#include "platform/framework/resource/SceneLoader.h"
#include "platform/framework/sound/SoundPlayer.h"
#include "platform/framework/state/Procedure.h"

namespace Framework {

void RegisterFrameworkComponents(Engine::ComponentRegistry& registry) {
  registry.Add<BaseComponent>("BaseComponent");
  // One of the idle classes, which add nothing to `FrameworkComponent`; the entry gives its name a
  // class to stand for.
  registry.Add<ConfigComponent>("ConfigComponent");
  registry.Add<DataNodeComponent>("DataNodeComponent");
  registry.Add<DataTableStore>("DataTableStore");
  registry.Add<DebuggerComponent>("DebuggerComponent");
  registry.Add<DownloadComponent>("DownloadComponent");
  registry.Add<EntityGroup>("EntityGroup");
  registry.Add<EntityManager>("EntityManager");
  registry.Add<EventPool>("EventPool");
  registry.Add<FormGroup>("FormGroup");
  registry.Add<FormManager>("FormManager");
  registry.Add<LocalizationStore>("LocalizationStore");
  registry.Add<NetworkComponent>("NetworkComponent");
  registry.Add<ObjectPoolComponent>("ObjectPoolComponent");
  registry.Add<ProcedureManager>("ProcedureManager");
  registry.Add<ResourceLoader>("ResourceLoader");
  registry.Add<SceneLoader>("SceneLoader");
  registry.Add<SettingStore>("SettingStore");
  registry.Add<SoundPlayer>("SoundPlayer");
  registry.Add<StateMachineManager>("StateMachineManager");
  registry.Add<WebRequestComponent>("WebRequestComponent");
}

}  // namespace Framework
