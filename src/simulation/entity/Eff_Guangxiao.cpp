#include "simulation/entity/Eff_Guangxiao.h"

#include "foundation/startup/GameEntry.h"
#include "foundation/util/SoundExtension.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/tween/TweenAnimation.h"

void Eff_Guangxiao::Declare(Engine::Fields& fields) {
  fields.Field("delayTime", delayTime);
}

void Eff_Guangxiao::OnStart() {
  cdTime = 0;
  tween = Object().Get<Engine::TweenAnimation>();
}

void Eff_Guangxiao::OnFrame(float elapsed) {
  if (!tween || tween->HasPlayBinding()) return;
  cdTime += elapsed;
  if (cdTime <= delayTime) return;
  cdTime = 0;
  tween->Restart();
}

void TreasureBoxAnimation::Declare(Engine::Fields& fields) {
  fields.Operation("OnOpen", this, &TreasureBoxAnimation::OnOpen);
}

void TreasureBoxAnimation::OnOpen() {
  Halvora::SoundExtension::PlaySound(GameEntry::Sound(), 105);
}
