/*
 * Moves a reward icon through burst, pause and homing arc, with flags selecting the phase.
 * Enabling resets the flags, `Init()` lays out the burst, and the first start looks up the counter
 * and fixes the homing step. `OnFrame()` drives the phases, `OnMove()` lays out the second arc
 * from where the icon stands, and `OnComplete()` gives the feedback and hands the icon back.
 */
#include "ui/core/flights/IconFlight.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/host/Random.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/tween/Ease.h"
#include "platform/engine/widgets/Image.h"
#include "ui/core/flights/UIPools.h"
#include "ui/core/widgets/UISound.h"

using Engine::Vec3;
using Engine::Random::Range;

namespace {

constexpr float FirstOffset = 0.125f;
constexpr float LandedScale = 0.2f;
constexpr float LandedAlpha = 0.4f;
/// Float sums of frame times fall a hair short of the pause they add up to.
constexpr float PauseTolerance = 1e-5f;

Vec3 Bezier(Vec3 start, Vec3 control, Vec3 end, float t) {
  const float u = 1 - t;
  return {u * u * start.x + 2 * u * t * control.x + t * t * end.x,
          u * u * start.y + 2 * u * t * control.y + t * t * end.y, 0};
}

}  // namespace

FlyTargets& FlyTargets::Current() {
  return Engine::World::Current().Service<FlyTargets>();
}

Animation_money::Animation_money()
    : IconFlight({&FlyTargets::moneyTarget, &FlyTargets::moneyIconTween, 2, 0.2f, false}) {}
Animation_jintiao::Animation_jintiao()
    : IconFlight({&FlyTargets::jintiaoTarget, &FlyTargets::jintiaoIconTween, 2, 0.2f, true}) {}
Animation_box::Animation_box() : IconFlight({&FlyTargets::boxTarget, nullptr, 2.5f, 0, false}) {}
Animation_magic::Animation_magic() : IconFlight({&FlyTargets::magicTarget, nullptr, 2.5f, 0, false}) {}

void IconFlight::Declare(Engine::Fields& fields) {
  fields.Field("duration", duration);
  fields.Field("delay", delay);
  fields.Field("moveCurve", moveCurve);
}

void IconFlight::OnEnable() {
  t2 = 0;
  CanMove = false;
  pausing = false;
  startMove = true;
  curveX = 0;
}

void IconFlight::OnStart() {
  // Looked up once, so the HUD must have filled the target before the icon first starts.
  target = FlyTargets::Current().*m_Kind.target;
  offsetT = FirstOffset;
  offsetT2 = delaytime;
  // `delaytime` is the homing progress per frame, not a time, and must be positive for the icon to
  // land. A step of 0.05 takes about 20 frames, which at 1/60 s each makes a third of a second.
  duration = delaytime > 0 ? 1 / delaytime * Engine::World::Current().FrameTime() : 0;
}

void IconFlight::Init() {
  // `offsetT` is 0 until `OnStart()` has run, so a reused icon begins its burst at 0.125 instead.
  t = offsetT;
  // A reused icon still has the small scale and faded tint of its last landing.
  Object().SetLocalScale(Vec3(1));
  m_Image = Object().Get<Engine::Image>();
  if (m_Image) m_Image->SetTint({1, 1, 1, 1});
  startPos = Object().LocalPosition();
  const int side = m_Kind.alwaysRight ? 1 : Range(0, 2);
  const int vertical = Range(-1, 2);
  const float dx = static_cast<float>(Range(10, 150));
  const float dy = vertical <= 0 ? -static_cast<float>(Range(50, 200)) : static_cast<float>(Range(50, 100));
  targPos = {side <= 0 ? startPos.x - dx : startPos.x + dx, startPos.y + dy, 0};
  offsetPos = {startPos.x + 0.2f * (targPos.x - startPos.x),
               std::max(startPos.y, targPos.y) + static_cast<float>(Range(50, 100)), 0};
}

void IconFlight::OnFrame(float elapsed) {
  if (startMove) {
    curveX += elapsed * m_Kind.speed;
    // Drawn with the previous frame's `t`, so the burst's final value isn't shown and the icon
    // rests where the last drawn step left it.
    Object().SetLocalPosition(Bezier(startPos, offsetPos, targPos, t));
    t = moveCurve.Evaluate(curveX);
    if (curveX >= 1) {
      startMove = false;
      curveX = 0;
      pausing = true;
      m_PauseLeft = m_Kind.pause;
      return;
    }
  }
  if (CanMove && t2 < 1) {
    Object().SetLocalPosition(Bezier(startPos2, offsetPos2, targPos2, t2));
    t2 += offsetT2;
    m_Landing += elapsed;
    // Shrink and fade follow elapsed time while the arc follows frames, hence the clamp. Halfway,
    // the quartic ease gives 0.0625, so the scale is still 0.95.
    const float share =
        duration > 0 ? Engine::Eased(Engine::Ease::InQuart, std::min(m_Landing / duration, 1.0f)) : 1;
    Object().SetLocalScale(Vec3(1 + (LandedScale - 1) * share));
    if (m_Image) m_Image->SetTint({1, 1, 1, 1 + (LandedAlpha - 1) * share});
    if (t2 >= 1) {
      CanMove = false;
      OnComplete();
    }
    return;
  }
  if (pausing) {
    m_PauseLeft -= elapsed;
    if (m_PauseLeft <= PauseTolerance) OnMove();
  }
}

void IconFlight::OnMove() {
  pausing = false;
  startPos2 = Object().LocalPosition();
  const Engine::SceneObject* parent = Object().Parent();
  // The icon moves in its parent's space, so the counter's world position is converted to it.
  targPos2 = target ? (parent ? parent->ToLocal(target->Position()) : target->Position()) : startPos2;
  targPos2.z = 0;
  // From (0, 0) to (400, 300) the control point is (100, 200), so the icon gains height sooner
  // than width.
  offsetPos2 = {startPos2.x + 0.25f * (targPos2.x - startPos2.x),
                startPos2.y + (targPos2.y - startPos2.y) / 1.5f, 0};
  t2 = offsetT2;
  m_Landing = 0;
  CanMove = true;
}

void IconFlight::OnComplete() {
  CanMove = false;
  // Boxes and magic beans have a null member pointer here, which must not be dereferenced; they
  // skip the sound too.
  if (m_Kind.punch) {
    if (auto* sound = Object().Get<UISound>()) sound->OnPlay();
    if (const auto& punch = FlyTargets::Current().*m_Kind.punch) punch();
  }
  if (m_Pool) {
    m_Pool->OnComplete(Object());
  } else {
    Object().SetActive(false);
  }
}
