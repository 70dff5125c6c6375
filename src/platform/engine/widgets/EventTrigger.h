#pragma once

#include "platform/engine/assets/Fields.h"
#include "platform/engine/input/PointerHandler.h"
#include "platform/engine/scene/Signal.h"

namespace Engine {

/// Reports a finger's coming down on its object and letting go, whatever a button beside it makes of them.
/// Each event runs the template's binding, then the signal.
class EventTrigger : public PointerHandler {
 public:
  void Declare(Fields& fields) override;

  Signal<> Pressed, Released;

 private:
  bool TakesPress() const override { return true; }
  void OnPress(const PointerEvent&) override;
  void OnRelease() override;

  Binding m_Press, m_Release;
};

}  // namespace Engine
