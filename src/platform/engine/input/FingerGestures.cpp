/*
 * Reads the pointer's fingers once a frame and turns them into camera moves, zooms and taps.
 * Moving and zooming share a filter that yields either the exact number of fingers required or
 * none, and each compares this frame's value with the one it stored last frame. Taps follow
 * fingers one by one by their id instead.
 */
#include "platform/engine/input/FingerGestures.h"

#include <algorithm>

#include "platform/engine/assets/Fields.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/SceneObject.h"

namespace Engine {

void FingerGesture::Declare(Fields& fields) {
  fields.Field("ignoreStartedOverInterface", m_IgnoreStartedOverInterface);
  fields.Field("ignoreOverInterface", m_IgnoreOverInterface);
  fields.Field("requiredFingerCount", m_RequiredFingerCount);
  fields.Field("screenDepth", m_ScreenDepth);
  fields.Field("sensitivity", m_Sensitivity);
}

std::vector<Pointer::Finger> FingerGesture::CountedFingers() const {
  const Pointer& pointer = Pointer::Current();
  std::vector<Pointer::Finger> fingers = pointer.Fingers();
  std::erase_if(fingers, [&](const Pointer::Finger& finger) {
    return (m_IgnoreStartedOverInterface && finger.StartedOverInterface) ||
           (m_IgnoreOverInterface && pointer.OverInterface(finger.Position));
  });
  // One finger too many also stops the gesture; the extra ones are not just ignored.
  if (static_cast<int>(fingers.size()) != m_RequiredFingerCount) fingers.clear();
  return fingers;
}

std::optional<Vec2> FingerGesture::Centre() const {
  const std::vector<Pointer::Finger> fingers = CountedFingers();
  if (fingers.empty()) return std::nullopt;
  Vec2 sum{0};
  for (const Pointer::Finger& finger : fingers) sum += finger.Position;
  return sum / static_cast<float>(fingers.size());
}

Vec3 FingerGesture::WorldPoint(Vec2 screenPoint) const {
  const Camera* camera = Camera::Main();
  if (!camera) return Vec3(0);
  const Ray ray = camera->ScreenRay(screenPoint);
  return ray.origin + ray.direction * m_ScreenDepth;
}

std::optional<Vec3> FingerCameraMove::FrameOffset() {
  const std::optional<Vec2> centre = Centre();
  // The stored centre is replaced even when there is none now, so a gesture that resumes starts
  // afresh instead of jumping by the distance between the two touches.
  const std::optional<Vec2> last = std::exchange(m_LastCentre, centre);
  if (!centre || !last) return std::nullopt;
  // Both points go through the camera as it stands now, so its own movement since the last frame
  // does not count as finger movement.
  return WorldPoint(*centre) - WorldPoint(*last);
}

// The offset is subtracted: the object moves against the fingers, which makes the ground seem to
// follow them.
void FingerCameraMove::AfterFrame(float) {
  if (const std::optional<Vec3> offset = FrameOffset())
    Object().SetLocalPosition(Object().LocalPosition() - *offset * m_Sensitivity);
}

void FingerCameraZoom::Declare(Fields& fields) {
  FingerGesture::Declare(fields);
  fields.Field("minSize", m_MinSize);
  fields.Field("maxSize", m_MaxSize);
}

void FingerCameraZoom::AfterFrame(float) {
  const std::vector<Pointer::Finger> fingers = CountedFingers();
  std::optional<float> spread;
  // The spread needs a pair, so any other required count set through the fields means no zoom.
  if (fingers.size() == 2) spread = glm::distance(fingers[0].Position, fingers[1].Position);
  const std::optional<float> last = std::exchange(m_LastSpread, spread);
  Camera* camera = Camera::Main();
  // The spread is a divisor below, so two fingers on the same point are skipped.
  if (!camera || !spread || !last || *spread <= 0) return;
  // Fingers moving from 100 to 200 apart halve an orthographic size of 40 to 20 at sensitivity 1,
  // so things look twice as large. Sensitivity 0 leaves the size alone.
  const float size = camera->OrthoSize() * std::pow(*last / *spread, m_Sensitivity);
  camera->SetOrthoSize(std::clamp(size, m_MinSize, m_MaxSize));
}

// Works on the pointer's list directly, so the required finger count and the test for being over
// the interface now play no part.
void FingerTap::AfterFrame(float) {
  std::map<int, Down> down;
  for (const Pointer::Finger& finger : Pointer::Current().Fingers()) {
    if (m_IgnoreStartedOverInterface && finger.StartedOverInterface) continue;
    const auto known = m_Down.find(finger.Id);
    // A finger seen before keeps its starting point and only its last position moves on.
    down[finger.Id] = {known == m_Down.end() ? finger.Position : known->second.Start, finger.Position};
  }
  for (const auto& [id, was] : m_Down) {
    const bool lifted = !down.contains(id);
    // A lifted finger is gone from the pointer's list, so the tap is reported where it was last
    // seen.
    if (lifted && glm::distance(was.Start, was.Last) < PointerEvent::DragThreshold) Tapped.Emit(was.Last);
  }
  m_Down = std::move(down);
}

}  // namespace Engine
