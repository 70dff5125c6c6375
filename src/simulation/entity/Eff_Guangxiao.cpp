/*
 * Restarts a tween animation each time a timer runs out and, in a second behaviour, offers an
 * operation that plays a sound.
 */
#include "simulation/entity/Eff_Guangxiao.h"

#include "foundation/util/SoundExtension.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/tween/TweenAnimation.h"
#include "platform/framework/core/FrameworkComponent.h"

void Eff_Guangxiao::Declare(Engine::Fields& fields) {
  fields.Field("delayTime", delayTime);
}

void Eff_Guangxiao::OnStart() {
  cdTime = 0;
  tween = Object().Get<Engine::TweenAnimation>();
}

void Eff_Guangxiao::OnFrame(float elapsed) {
  // The timer stands still while there is no animation or while it has a play binding.
  if (!tween || tween->HasPlayBinding()) return;
  cdTime += elapsed;
  if (cdTime <= delayTime) return;
  // The excess is dropped, not carried over: with a delay of 1 s and frames of 0.3 s, the restarts
  // come every 1.2 s.
  cdTime = 0;
  tween->Restart();
}

void TreasureBoxAnimation::Declare(Engine::Fields& fields) {
  fields.Operation("OnOpen", this, &TreasureBoxAnimation::OnOpen);
}

// A scene without the sound player, as a sheet of the kit, opens the box in silence.
void TreasureBoxAnimation::OnOpen() {
  if (auto* sound = Framework::FrameworkComponent::Find<Framework::SoundPlayer>()) {
    Halvora::SoundExtension::PlaySound(*sound, 105);
  }
}
