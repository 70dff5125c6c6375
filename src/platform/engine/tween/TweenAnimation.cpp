/*
 * Plays one authored motion on a property. Declare reads the settings; GetTween builds the kept,
 * paused tween on first use, and whatever starts or pauses it goes through there. The tween's
 * steps call Show, which fixes the start value the first time and then writes the property from
 * start, value and progress. Play, Pause and Restart act on every such component of the object,
 * Begin on this one alone.
 */
#include "platform/engine/tween/TweenAnimation.h"

#include <ranges>

namespace Engine {

void TweenAnimation::Declare(Fields& fields) {
  m_Property.Declare(fields, Object());
  // Read before the ease, because a punch makes its default linear and an authored ease must still
  // replace that.
  if (fields.IsReading()) DeclareMotion(fields);
  fields.Field("duration", m_Duration);
  fields.Field("delay", m_Delay);
  fields.Field("ease", m_Ease);
  fields.Field("loops", m_Passes);
  fields.Choice("loop", m_Loop, {{"restart", Loop::Restart}, {"backAndForth", Loop::BackAndForth}});
  fields.Field("autoplay", m_Autoplay);
  fields.Field("restartOnEnable", m_RestartOnEnable);
  fields.Field("play", m_OnPlay);
  fields.Field("complete", m_OnComplete);
  fields.Operation("Play", this, &TweenAnimation::Play);
  fields.Operation("Pause", this, &TweenAnimation::Pause);
  fields.Operation("Restart", this, &TweenAnimation::Restart);
}

void TweenAnimation::DeclareMotion(Fields& fields) {
  std::string text;
  if (fields.Field("from", text)) m_From = m_Property.Parse(text);

  int motions = 0;
  for (const auto& [name, motion] :
       {std::pair{"to", Motion::To}, {"by", Motion::By}, {"punch", Motion::Punch}}) {
    if (!fields.Field(name, text)) continue;
    m_Value = m_Property.Parse(text);
    m_Motion = motion;
    ++motions;
  }
  if (m_Property.IsPosition() && fields.Field("path", m_Points)) {
    fields.Choice("shape", m_Shape,
                  {{"straight", Path::Shape::Straight}, {"curved", Path::Shape::CatmullRom}});
    fields.Field("lookAhead", m_LookAhead);
    m_Motion = Motion::Path;
    ++motions;
  }
  // Exactly one motion may be given: 'to' together with 'by' counts two and fails, as does none at
  // all.
  if (motions != 1) fields.Fail("a tween needs one of 'to', 'by', 'punch' and, for a position, 'path'");

  if (m_Motion == Motion::Punch) {
    m_Ease = Ease::Linear;
    if (fields.Field("swings", m_Swings) && m_Swings < 1) fields.Fail("a punch swings at least once");
  }
}

void TweenAnimation::OnCreate() {
  // A tween that Play, Pause or Restart made beforehand keeps its state; with m_RestartOnEnable,
  // OnEnable does the starting.
  if (!m_Tween && m_Autoplay && Enabled() && !m_RestartOnEnable) Begin();
}

void TweenAnimation::OnEnable() {
  if (m_RestartOnEnable) Begin();
}

void TweenAnimation::Play() {
  for (TweenAnimation* animation : AllOnObject()) {
    const Tween tween = animation->GetTween();
    // The binding runs only for a tween that this call set going, not for one already playing.
    if (!tween.IsPlaying() && tween.Play().IsPlaying()) animation->m_OnPlay();
  }
}

void TweenAnimation::Pause() {
  for (TweenAnimation* animation : AllOnObject()) animation->GetTween().Pause();
}

void TweenAnimation::Restart() {
  // Last first, so that where several change one property, the start of the first is what shows.
  const auto all = AllOnObject();
  for (TweenAnimation* animation : all | std::views::reverse) animation->Begin();
}

Tween TweenAnimation::GetTween() {
  if (!m_Tween) {
    m_Tween = Animate(*this, m_Duration, [this](float progress) { Show(progress); });
    // Kept so that it can restart after completion, and paused so that creating it starts nothing.
    m_Tween->SetEase(m_Ease).SetDelay(m_Delay).SetLoops(m_Passes, m_Loop).Keep().Pause();
    m_Tween->OnComplete([this] {
      m_OnComplete();
      Completed.Emit();
    });
  }
  return *m_Tween;
}

std::vector<TweenAnimation*> TweenAnimation::AllOnObject() const {
  std::vector<TweenAnimation*> all;
  for (const auto& behaviour : Object().Behaviours()) {
    auto* animation = dynamic_cast<TweenAnimation*>(behaviour.get());
    if (animation && !animation->IsDestroyed()) all.push_back(animation);
  }
  return all;
}

void TweenAnimation::Show(float progress) {
  // Set once and kept through restarts, so a later run does not take a half-changed value for its
  // start.
  if (!m_Start) m_Start = m_From ? *m_From : m_Property.Read();
  switch (m_Motion) {
    case Motion::To:
      return m_Property.Write(Blend(*m_Start, m_Value, progress));
    case Motion::By:
      return m_Property.Write(*m_Start + m_Value * progress);
    case Motion::Punch:
      return m_Property.Write(*m_Start + m_Value * PunchSwing(progress, m_Swings));
    case Motion::Path:
      return ShowPath(progress);
  }
}

void TweenAnimation::ShowPath(float progress) {
  if (!m_Path) {
    // Show has set m_Start by now; it becomes the first point just once, as m_Path then stays.
    m_Points.insert(m_Points.begin(), *m_Start);
    m_Path.emplace(m_Points, m_Shape);
  }
  m_Property.Write(Vec4(m_Path->At(progress), 0));
  SceneObject* target = m_Property.Target();
  if (const auto facing = m_Path->Facing(progress, m_LookAhead); facing && target)
    target->SetLocalRotation(*facing);
}

void TweenAnimation::Begin() {
  GetTween().Restart();
  // Shows the start at once, which would otherwise wait for the delay.
  if (m_From) m_Property.Write(*m_From);
  m_OnPlay();
}

}  // namespace Engine
