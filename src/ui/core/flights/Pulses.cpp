/*
 * Small timed effects for the HUD. The periodic pulses alternate between counting time and waiting
 * for their tween to report its end, the flipbook steps through sprites on its own timer, and the
 * other two run one tween per call and hide their object when it completes.
 */
#include "ui/core/flights/Pulses.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/tween/TweenAnimation.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/engine/widgets/Image.h"
#include "ui/core/flights/FlyTargets.h"

void PeriodicPulse::Declare(Engine::Fields& fields) {
  fields.Field("tween", tween);
  fields.Operation("OnComplete", this, &PeriodicPulse::OnComplete);
}

void PeriodicPulse::OnStart() {
  cd = m_Period;
  timecd = 0;
  isPlay = true;
  Reset();
}

void PeriodicPulse::OnFrame(float elapsed) {
  // `isPlay` means that the wait is being counted, not that the tween is running. While pulses
  // aren't wanted, the time counted so far is kept.
  if (!isPlay || !Wanted()) return;
  timecd += elapsed;
  if (timecd <= cd) return;
  timecd = 0;
  if (tween) tween->Restart();
  // Counting resumes when the tween's completion calls `OnComplete()`.
  isPlay = false;
}

void Animation_light::Declare(Engine::Fields& fields) {
  PeriodicPulse::Declare(fields);
  fields.Field("ani", ani);
}

void Animation_manager::Declare(Engine::Fields& fields) {
  fields.Field("ani", ani);
  fields.Field("list", list);
}

void Animation_manager::OnFrame(float elapsed) {
  timeCD += elapsed;
  if (timeCD <= cd || list.empty()) return;
  // Advances before showing, so after enabling, a list of three runs 1, 2, 0. The empty check
  // above also keeps the modulo from dividing by zero.
  index = (index + 1) % static_cast<int>(list.size());
  if (ani) ani->SetSprite(list[index]);
  timeCD = 0;
}

void Animation_show::OnPlay(float time, const Engine::SceneObject& tf) {
  Object().SetPosition(tf.Position());
  tween.Kill();
  // The height is measured after the move to `tf`: from y 200 with a time of 0.6 it rises to 350
  // in 1 s.
  tween = Engine::MoveWorldY(*this, Object().Position().y + 150, time + 0.4f).OnComplete([this] {
    tween.Kill();
    Object().SetActive(false);
  });
}

void Animation_Random::Declare(Engine::Fields& fields) {
  fields.Operation("OnRestart", this, &Animation_Random::OnRestart);
}

void Animation_Random::OnCreate() {
  const float width = Engine::World::Current().ScreenSize().x;
  const float y = Object().Position().y;
  for (int b = 0; b <= num; ++b) {
    // The points run from 200 left of the screen to 200 beyond its width. For a width of 1600 they
    // are 200 apart, from -200 to 1800, alternately 20 below and above the object's height.
    vectors[b] = {(width + 400) / num * static_cast<float>(b) - 200, y + (b % 2 == 1 ? 20.0f : -20.0f), 0};
  }
}

void Animation_Random::OnRestart() {
  m_Tween.Kill();
  Object().SetPosition(vectors[0]);
  // The first point is left out because the balloon already stands on it.
  std::vector<Engine::Vec3> points(vectors.begin() + 1, vectors.end());
  m_Tween = Engine::MoveAlong(*this, std::move(points), 30,
                              {.shape = Engine::Path::Shape::CatmullRom, .inWorld = true})
                .SetEase(Engine::Ease::Linear)
                .OnComplete([this] { Finish(); });
}

void Animation_Random::Finish() {
  if (const auto& ended = FlyTargets::Current().randomAwardEnded) ended();
  Object().SetActive(false);
}
