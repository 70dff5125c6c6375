#pragma once

#include "platform/engine/render/Daylight.h"
#include "platform/engine/scene/SceneBehaviour.h"

namespace Engine {

/// Lights the main camera's scene along its object's z axis. Without one, and in textures, the light is the
/// default `Daylight`.
class Sun : public SceneBehaviour {
 public:
  /// The light of the first running sun.
  static Daylight CurrentLight();

  void Declare(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Daylight m_Light;
};

}  // namespace Engine
