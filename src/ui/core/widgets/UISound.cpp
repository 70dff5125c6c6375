/*
 * Plays the sound kind chosen in the template when the bound operation `OnPlay` runs. The player
 * is looked up at each call, and without one nothing is played.
 */
#include "ui/core/widgets/UISound.h"

#include "platform/engine/assets/Fields.h"
#include "platform/framework/core/FrameworkComponent.h"

using Halvora::SoundExtension::Type;

void UISound::OnPlay() {
  if (auto* sound = Framework::FrameworkComponent::Find<Framework::SoundPlayer>()) {
    Halvora::SoundExtension::PlaySound(*sound, type);
  }
}

void UISound::Declare(Engine::Fields& fields) {
  fields.Choice("type", type,
                {{"click", Type::click},
                 {"upgrade", Type::upgrade},
                 {"money", Type::money},
                 {"coin", Type::coin},
                 {"enter", Type::enter}});
  fields.Operation("OnPlay", this, &UISound::OnPlay);
}
