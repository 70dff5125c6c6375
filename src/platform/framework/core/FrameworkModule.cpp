#include "platform/framework/core/FrameworkModule.h"

#include <map>

namespace Framework {

/// The world's service that gives each module its turn.
class ModuleLoop {
 public:
  void Add(FrameworkModule& module) { m_Modules.emplace(module.m_Order, module); }

 private:
  void Update(float elapsed) {
    // Game time is never scaled, so it is the real time as well.
    for (const auto& [order, module] : m_Modules) {
      if (module && module->IsRunning()) module->Update(elapsed, elapsed);
    }
  }

  std::multimap<ModuleOrder, Engine::Handle<FrameworkModule>> m_Modules;
  Engine::Connection m_Frame =
      Engine::World::Current().Modules.Connect([this](float elapsed) { Update(elapsed); });
};

void FrameworkModule::OnCreate() {
  Engine::World::Current().Service<ModuleLoop>().Add(*this);
}

}  // namespace Framework
