/*
 * Turns finger positions and wheel steps into movement of the rig and a new size for its
 * orthographic camera. A move compares the grip before and after the finger's update and hands
 * both to `Carry`, which zooms first and then slides, so that the ground held stays under the
 * fingers. A single finger also feeds the glide, which `OnFrame` tracks while a finger is down and
 * lets coast once none is. Dragging, zooming and coasting all reach the rig through `Slide`, where
 * the bounds apply.
 */
#include "platform/engine/input/PanZoomCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/assets/Fields.h"
#include "platform/engine/input/Pointer.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/World.h"

namespace Engine {
namespace {

constexpr float MagnificationPerWheelStep = 1.12f;
constexpr float RestSpeed = 0.2f;

}  // namespace

void PanZoomCamera::Declare(Fields& fields) {
  fields.Field("boundsMin", m_Bounds.min);
  fields.Field("boundsMax", m_Bounds.max);
  if (float degrees = 0; fields.Field("boundsAngle", degrees)) m_BoundsTurn = glm::radians(degrees);
  fields.Field("minSize", m_MinOrthoSize);
  fields.Field("maxSize", m_MaxOrthoSize);
  if (m_MinOrthoSize <= 0 || m_MinOrthoSize > m_MaxOrthoSize)
    fields.Fail("'minSize' must lie between 0 and 'maxSize'");
}

void PanZoomCamera::OnCreate() {
  m_Camera = Object().GetBelow<Camera>();
  Pointer::Current().SetIslandCamera(*this);
  FitScreen();
}

void PanZoomCamera::FitScreen() {
  const float height = World::Current().ScreenSize().y;
  if (height == m_FittedHeight || height <= 0) return;
  // Scales by the ratio of the new height to the last fitted one: from 1920 to 2400, a size of 20
  // becomes 25. A height of zero never gets stored, as it would be the divisor next time.
  if (m_Camera) m_Camera->SetOrthoSize(m_Camera->OrthoSize() * height / m_FittedHeight);
  m_FittedHeight = height;
}

void PanZoomCamera::OnFrame(float elapsed) {
  FitScreen();
  if (!m_Fingers.empty())
    m_Glide.Track(elapsed);
  else if (m_Camera && m_Glide.Speed() > 0)
    Slide(m_Glide.Coast(elapsed, RestSpeed));
}

std::optional<RayHit> PanZoomCamera::HitAt(Vec2 screenPoint) const {
  return m_Camera ? CastRay(m_Camera->ScreenRay(screenPoint)) : std::nullopt;
}

void PanZoomCamera::Press(int finger, Vec2 screenPoint) {
  m_Fingers[finger] = screenPoint;
  m_Glide.Stop();
}

void PanZoomCamera::Move(int finger, const PointerEvent& event) {
  m_Gesturing |= event.HasStrayed();
  if (!m_Gesturing) return;
  // The old grip must be read before the finger's position is replaced. Until a finger strays its
  // stored position stays at the press, so the first step covers the whole way from there.
  // Positions are stored even while disabled, so enabling it again causes no jump.
  const Grip before = CurrentGrip();
  m_Fingers[finger] = event.Position;
  if (!IsRunning() || !m_Camera) return;

  const Grip after = CurrentGrip();
  const Vec2 moved = Carry(before.Middle, after.Middle, after.Span / before.Span);
  if (m_Fingers.size() == 1) m_Glide.Push(moved);
}

void PanZoomCamera::Release(int finger, bool mayPick) {
  const Vec2 screenPoint = m_Fingers.at(finger);
  // Must be read before the last finger's lift clears `m_Gesturing`.
  const bool tapped = mayPick && !m_Gesturing;
  m_Fingers.erase(finger);
  if (m_Fingers.empty()) m_Gesturing = false;
  if (!tapped) return;
  if (const std::optional<RayHit> hit = HitAt(screenPoint)) Picked.Emit(*hit);
}

void PanZoomCamera::Wheel(Vec2 screenPoint, float steps) {
  if (IsRunning() && m_Camera) Carry(screenPoint, screenPoint, std::pow(MagnificationPerWheelStep, steps));
}

PanZoomCamera::Grip PanZoomCamera::CurrentGrip() const {
  const Vec2 first = m_Fingers.begin()->second;
  const Vec2 second = m_Fingers.size() > 1 ? std::next(m_Fingers.begin())->second : first;
  // The lower limit keeps the span from being a zero divisor when two fingers meet. With one
  // finger both spans are 24, which gives a magnification of 1.
  return {(first + second) / 2.0f, std::max(glm::distance(first, second), PointerEvent::DragThreshold)};
}

Vec2 PanZoomCamera::GroundAt(Vec2 screenPoint) const {
  const Ray ray = m_Camera->ScreenRay(screenPoint);
  // Solves for y = 0: from a height of 10 with a direction of -0.5 down, the ground is 20 along
  // the ray. A level ray yields its own origin.
  const float distance = ray.direction.y == 0 ? 0 : -ray.origin.y / ray.direction.y;
  const Vec3 ground = ray.origin + ray.direction * distance;
  return {ground.x, ground.z};
}

Vec2 PanZoomCamera::Carry(Vec2 from, Vec2 to, float magnification) {
  const Vec2 held = GroundAt(from);
  if (magnification != 1)
    m_Camera->SetOrthoSize(std::clamp(m_Camera->OrthoSize() / magnification, m_MinOrthoSize * ScreenScale(),
                                      m_MaxOrthoSize * ScreenScale()));
  // `held` dates from before the zoom and this ground point from after it; their difference is
  // what the zoom and the finger's movement together shifted.
  return Slide(held - GroundAt(to));
}

Vec2 PanZoomCamera::Slide(Vec2 distance) {
  // The game may have put the rig outside the bounds; from there it comes back without a jump.
  const Vec2 seen = GroundAt(World::Current().ScreenSize() / 2.0f);
  const float c = std::cos(m_BoundsTurn), s = std::sin(m_BoundsTurn);
  const auto toBounds = [c, s](Vec2 p) { return Vec2(c * p.x + s * p.y, c * p.y - s * p.x); };
  const auto fromBounds = [c, s](Vec2 q) { return Vec2(c * q.x - s * q.y, s * q.x + c * q.y); };
  const Vec2 from = toBounds(seen);
  // The limits stretch to include the present position: with a maximum of 10 and the view at 15,
  // it may move inward or stay, but not go beyond 15.
  const Vec2 allowed = fromBounds(glm::clamp(toBounds(seen + distance), glm::min(m_Bounds.min, from),
                                             glm::max(m_Bounds.max, from))) -
                       seen;
  Object().SetPosition(Object().Position() + Vec3(allowed.x, 0, allowed.y));
  return allowed;
}

}  // namespace Engine
