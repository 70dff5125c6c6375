#pragma once

#include "platform/framework/core/FrameworkComponent.h"

namespace Framework {

/// The order in which the modules work within a frame.
enum class ModuleOrder { Events, Resources, StateMachines, Entities, Forms, Sound };

/// A framework component with work to do in every frame, before the behaviours' own per-frame calls.
class FrameworkModule : public FrameworkComponent {
 protected:
  explicit FrameworkModule(ModuleOrder order) : m_Order(order) {}

  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;

 private:
  friend class ModuleLoop;

  void OnCreate() final;

  ModuleOrder m_Order;
};

}  // namespace Framework
