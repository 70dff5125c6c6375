/*
 * Moves the content by changing its anchored position, with Overshoot as the one measure of where
 * its ends are. A drag follows the finger, softened past an end, and feeds each step to the glide.
 * Once the finger lets go, OnFrame either springs the content back or lets the glide coast. The
 * wheel stops the glide and halts exactly at an end.
 */
#include "platform/engine/widgets/ScrollView.h"

#include <cmath>

#include "platform/engine/assets/Fields.h"
#include "platform/engine/widgets/Clip.h"
#include "platform/engine/widgets/Graphic.h"

namespace Engine {
namespace {

constexpr float UnitsPerWheelStep = 120;
constexpr float RestSpeed = 10;
/// No pull takes the content further past an end than this.
constexpr float MaxStretch = 240;
/// Per second.
constexpr float SpringRate = 14;
constexpr float SnapDistance = 0.5f;

Vec2 Stretch(Vec2 pull) {
  // Nearly follows a small pull and approaches MaxStretch for a huge one: a pull of 240 gives 240
  // * 240 / 480 = 120.
  return pull * MaxStretch / (glm::abs(pull) + MaxStretch);
}

/// Draws nothing, so that a drag can begin in the gaps of the content.
class Backdrop : public Graphic {
  void BuildMesh(const Rect&, QuadMesh&) override {}
};

}  // namespace

void ScrollView::Declare(Fields& fields) {
  fields.Required("content", m_Content);
  fields.Choice("direction", m_Axes, {{"vertical", {0, 1}}, {"horizontal", {1, 0}}, {"both", {1, 1}}});
}

void ScrollView::OnCreate() {
  if (!m_Content) return;
  // The content needs a parent, which serves as the viewport here and in every measurement below.
  SceneObject& viewport = *m_Content->Parent();
  viewport.GetOrAdd<Clip>();
  if (!viewport.Get<Graphic>()) viewport.Add<Backdrop>();
}

void ScrollView::OnFrame(float elapsed) {
  if (!m_Content) return;
  if (m_Dragging) return m_Glide.Track(elapsed);

  const Vec2 overshoot = Overshoot();
  if (const float gap = glm::length(overshoot); gap > SnapDistance) {
    m_Glide.Stop();
    // The exponential makes the return independent of the frame rate. A frame of 1/60 second
    // closes about 21% of the gap.
    Shift(-overshoot * (1 - std::exp(-SpringRate * elapsed)));
  } else {
    // Takes off the last half unit at once, so the spring does not creep towards the end for ever.
    Shift(m_Glide.Coast(elapsed, RestSpeed) - overshoot);
  }
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  m_Dragging = true;
  // Measured from where the press began, so the distance moved before the drag was recognised is
  // not lost.
  if (m_Content) m_Hold = m_Content->AnchoredPosition() - InViewport(event.PressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!m_Content) return;
  const Vec2 wanted = InViewport(event.Position) + m_Hold - m_Content->AnchoredPosition();
  // Measured from the finger's unsoftened goal, not from the content's present place, so the
  // stretch does not build up from one event to the next.
  const Vec2 pull = Overshoot(wanted);
  const Vec2 distance = (wanted - pull + Stretch(pull)) * m_Axes;
  Shift(distance);
  m_Glide.Push(distance);
}

void ScrollView::OnWheel(float steps) {
  m_Glide.Stop();
  const Vec2 wanted = (m_Axes.y == 0 ? Vec2(1, 0) : Vec2(0, -1)) * steps * UnitsPerWheelStep;
  Shift(wanted - Overshoot(wanted));
}

Vec2 ScrollView::InViewport(Vec2 screenPoint) const {
  return Vec2(m_Content->Parent()->ToLocal(Vec3(screenPoint, 0)));
}

Vec2 ScrollView::Overshoot(Vec2 distance) const {
  const Rect view = m_Content->Parent()->LocalRect(), content = m_Content->LocalRect();
  const Vec2 origin = Vec2(m_Content->LocalPosition()) + distance;
  const Vec2 fromStart = origin + Vec2(content.min.x - view.min.x, content.max.y - view.max.y);
  // Content 1000 high in a view of 400 hides 600, so its offset may run from 0 to 600, and 650 is
  // 50 too far. Content that fits hides 0, so any offset counts as overshoot and it returns to the
  // top left.
  const Vec2 hidden = glm::max(content.Size() - view.Size(), 0.0f);
  return (fromStart - glm::clamp(fromStart, Vec2(-hidden.x, 0), Vec2(0, hidden.y))) * m_Axes;
}

void ScrollView::Shift(Vec2 distance) {
  if (distance != Vec2(0)) m_Content->SetAnchoredPosition(m_Content->AnchoredPosition() + distance);
}

}  // namespace Engine
