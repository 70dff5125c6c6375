#pragma once

#include "platform/engine/input/PointerHandler.h"
#include "platform/engine/scene/Signal.h"

namespace Engine {

/// Shows a value from 0 to 1 by how far its fill and its knob reach across their parents.
/// The player can set one that has a knob; one without is a progress bar and leaves the pointer alone.
class Slider : public PointerHandler {
 public:
  void Declare(Fields& fields) override;

  float Value() const { return m_Value; }
  /// Keeps the value within 0 and 1; NaN gives 0.
  void SetValue(float value);
  Signal<float> Changed;

 private:
  void OnCreate() override { ShowValue(); }
  bool TakesPress() const override { return m_Knob; }
  void OnPress(const PointerEvent& event) override { OnDrag(event); }
  bool TakesDrag() const override { return m_Knob; }
  void OnDrag(const PointerEvent& event) override;

  void ShowValue();

  Handle<SceneObject> m_Fill, m_Knob;
  float m_Value = 0;
};

}  // namespace Engine
