#pragma once

#include <memory>

#include "platform/engine/render/Material.h"
#include "platform/engine/scene/SceneBehaviour.h"
#include "platform/engine/tween/Sequence.h"

namespace Orvel::Components {

/// Makes a material light up briefly, as a tapped object of the island does. Without a material a flash
/// does nothing.
class FlashMaterial : public Engine::SceneBehaviour {
 public:
  const std::shared_ptr<Engine::Material>& GetMaterial() const { return material; }
  void SetMaterial(std::shared_ptr<Engine::Material> value) { material = std::move(value); }

  /// To the flash colour in 0.1 s and back in 0.05 s; a flash cuts short the one before.
  void Flash();
  bool IsFlashing() const { return m_Sequence.IsPlaying(); }

  void Declare(Engine::Fields& fields) override;

  Engine::Color LightNormal{0.5f, 0.5f, 0.5f, 1};
  Engine::Color LightFlash{0.7f, 0.7f, 0.7f, 1};

 private:
  std::shared_ptr<Engine::Material> material;
  Engine::Sequence m_Sequence;
};

}  // namespace Orvel::Components
