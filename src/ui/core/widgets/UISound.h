#pragma once

#include "foundation/util/SoundExtension.h"
#include "platform/engine/scene/SceneBehaviour.h"

/// Plays one of the game's sounds when a template's binding, or a landing icon, asks for it. Without a sound
/// player in the world it stays silent.
class UISound : public Engine::SceneBehaviour {
 public:
  Halvora::SoundExtension::Type type = Halvora::SoundExtension::Type::click;

  void OnPlay();

  void Declare(Engine::Fields& fields) override;
};
