/*
 * Runs the tutorial's screen: a speech bubble, a pointing hand, a shade with holes and a photo,
 * which one form holds and hands out. The form starts with bubble and pointer hidden. Bubble and
 * pointer turn world positions into screen points through the main camera, and take them unchanged
 * when there is none. The shade reads the rectangles of its holes anew on each frame, so its
 * windows keep up with elements that move.
 */
#include "tutorial/widgets/UI_Guide.h"

#include <algorithm>

#include "platform/engine/assets/Fields.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/tween/TweenAnimation.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/core/FrameworkLog.h"
#include "ui/core/components/HoleMask.h"

namespace {

Engine::Vec2 ScreenPointOf(Engine::Vec3 worldPos) {
  const Engine::Camera* camera = Engine::Camera::Main();
  return camera ? camera->WorldToScreen(worldPos) : Engine::Vec2(worldPos);
}

}  // namespace

// The bubble.

void UIGuideDialog::Declare(Engine::Fields& fields) {
  fields.Field("text", m_Text);
}

void UIGuideDialog::OnCreate() {
  m_Bubble = Object();
  FindTail();
}

// The bubble may be placed before it has ever been active, and so before it was created.
void UIGuideDialog::FindTail() {
  if (m_Tail) return;
  m_Tail = Object().Find("Tail");
  // Read once, before any showing shifts the tail, so that later shifts start from the template's
  // x and do not add up.
  if (m_Tail) m_TailX = m_Tail->AnchoredPosition().x;
}

std::string UIGuideDialog::text() const {
  return m_Text ? m_Text->Content() : std::string();
}

void UIGuideDialog::text(const std::string& value) {
  if (m_Text) m_Text->SetContent(value);
}

UIGuideDialog& UIGuideDialog::SetText(const std::string& value) {
  text(value);
  return *this;
}

bool UIGuideDialog::Visible() const {
  return Object().Active();
}

void UIGuideDialog::SetPosition(Position pos) {
  // A whole quarter of the screen height: at 1283 high q is 320, which puts Top at +320 and Bottom
  // at -320 from the anchor.
  const int q = static_cast<int>(Engine::World::Current().ScreenSize().y) / 4;
  switch (pos) {
    case Position::Top:
      Object().SetAnchoredPosition({0, static_cast<float>(q)});
      break;
    case Position::Bottom:
      Object().SetAnchoredPosition({0, static_cast<float>(-q)});
      break;
    default:
      Object().SetAnchoredPosition({0, 0});
  }
}

UIGuideDialog& UIGuideDialog::Show(Position pos) {
  SetPosition(pos);
  FindTail();
  if (m_Tail) m_Tail->SetActive(false);
  Object().SetActive(true);
  return *this;
}

Engine::RoutineHandle UIGuideDialog::Show(float duration, Position pos) {
  Show(pos);
  // Left running, the earlier timer would hide the new text too soon: 2 s into a 3 s showing, it
  // would have 1 s left.
  if (m_HideTimer) m_HideTimer->Stop();
  m_HideTimer = StartRoutine(DelayHide(duration));
  return *m_HideTimer;
}

UIGuideDialog& UIGuideDialog::Show(Engine::Vec3 worldPos, Engine::Vec2 screenOffset) {
  const Engine::Vec2 s = ScreenPointOf(worldPos);
  // Half the size turns the wanted corner into a centre: a 400 by 200 bubble for a speaker at
  // (300, 500) is centred on (500, 600).
  Engine::Vec2 h = Object().Size() * 0.5f;
  if (screenOffset != Engine::Vec2(0)) h += screenOffset;
  FindTail();
  const Engine::Vec3 wanted{s.x + h.x, s.y + h.y, 0};
  Object().SetPosition(wanted);
  KeepOnScreen();
  if (m_Tail) m_Tail->SetActive(true);
  // The tail keeps pointing at the speaker when the bubble had to move aside.
  if (m_Tail) {
    // Negative when the bubble was pushed left. Pushed 60 to the left, it gives -60, so the tail
    // moves 60 to the right within the bubble and stays under the speaker until it meets a limit.
    const float shift = Object().Position().x - wanted.x;
    const float room = Object().Size().x - m_Tail->Size().x - 24;
    m_Tail->SetAnchoredPosition({std::clamp(m_TailX - shift, 24.0f, room), m_Tail->AnchoredPosition().y});
  }
  Object().SetActive(true);
  return *this;
}

// A guide who stands near an edge must not push half of what he says off the screen.
void UIGuideDialog::KeepOnScreen() {
  constexpr float Margin = 16;
  const Engine::Vec2 screen = Engine::World::Current().ScreenSize();
  const Engine::Vec2 half = Object().Size() * 0.5f;
  Engine::Vec3 p = Object().Position();
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires. A bubble 400 wide on a 1080 screen keeps its centre between 216 and 864; one too
  // wide to fit is pinned to the lower bound.
  p.x = std::clamp(p.x, half.x + Margin, std::max(half.x + Margin, screen.x - half.x - Margin));
  p.y = std::clamp(p.y, half.y + Margin, std::max(half.y + Margin, screen.y - half.y - Margin));
  Object().SetPosition(p);
}

void UIGuideDialog::Hide() {
  if (m_HideTimer) {
    m_HideTimer->Stop();
    m_HideTimer.reset();
  }
  Object().SetActive(false);
}

Engine::Routine UIGuideDialog::DelayHide(float duration) {
  co_await Engine::Seconds(duration);
  Hide();
}

// The pointer.

namespace Halvora::Guide {

void UIGuidePointer::Show() {
  Object().SetActive(true);
}

void UIGuidePointer::Hide() {
  Object().SetActive(false);
}

UIGuidePointer& UIGuidePointer::PointTo(const Engine::SceneObject& target, Engine::Vec2 offset) {
  const Engine::Vec3 p = target.Position() + Engine::Vec3(offset.x, offset.y, 0);
  Object().SetPosition(p);
  Show();
  return *this;
}

UIGuidePointer& UIGuidePointer::PointToObject(const Engine::SceneObject& target, Engine::Vec2 offset) {
  // A widget's position is already in screen units, so it must not go through the camera.
  if (target.IsWidget()) return PointTo(target, offset);
  Engine::Vec2 s = ScreenPointOf(target.Position());
  if (offset != Engine::Vec2(0)) s += offset;
  Object().SetPosition({s.x, s.y, 0});
  return *this;
}

UIGuidePointer& UIGuidePointer::SetDirection(Engine::Vec2 dir) {
  // Angles count anticlockwise from the upward art: 90 is left, -90 right, 180 down. The match is
  // exact, so a zero or slanted vector leaves the rotation of the previous call in place.
  if (dir == Engine::Vec2(0, -1))
    Object().SetLocalRotation(Engine::Euler({0, 0, 180}));
  else if (dir == Engine::Vec2(-1, 0))
    Object().SetLocalRotation(Engine::Euler({0, 0, 90}));
  else if (dir == Engine::Vec2(1, 0))
    Object().SetLocalRotation(Engine::Euler({0, 0, -90}));
  else if (dir == Engine::Vec2(0, 1))
    Object().SetLocalRotation(Engine::Euler({0, 0, 0}));
  return *this;
}

}  // namespace Halvora::Guide

// The shade.

void UIGuideMask::Declare(Engine::Fields& fields) {
  fields.Field("holeMask", m_HoleMask);
  fields.Field("windows", m_Windows);
}

bool UIGuideMask::Block() const {
  return Object().Active();
}

void UIGuideMask::Block(bool block) {
  Object().SetActive(block);
  if (!block) ClearHole();
}

std::vector<Engine::Handle<Engine::SceneObject>>& UIGuideMask::HoleImages() const {
  return m_HoleMask->holeImages;
}

void UIGuideMask::ClearHole() {
  if (m_HoleMask) m_HoleMask->holeImages.clear();
  for (auto& window : m_Windows) {
    if (window) window->SetActive(false);
  }
}

void UIGuideMask::SetHoleImage(std::span<Engine::SceneObject* const> rectangles) {
  ClearHole();
  for (Engine::SceneObject* rectangle : rectangles) m_HoleMask->holeImages.emplace_back(rectangle);
  // Places the windows at once, as ClearHole has just switched them off and they would otherwise
  // stay dark until the next frame.
  OnFrame(0);
}

void UIGuideMask::SetHoleImage(Engine::SceneObject& rectangle) {
  Engine::SceneObject* const one[] = {&rectangle};
  SetHoleImage(one);
}

// Each hole shows through a clear window of its own, which follows its element as it slides or grows.
void UIGuideMask::OnFrame(float /*elapsed*/) {
  if (!m_HoleMask) return;
  const auto& holes = m_HoleMask->holeImages;
  for (size_t i = 0; i < m_Windows.size(); ++i) {
    Engine::SceneObject* window = m_Windows[i].Get();
    if (!window) continue;
    // Holes and windows pair up by index. With three windows and one hole, the last two windows
    // are switched off; holes beyond the last window get none.
    const Engine::SceneObject* hole = i < holes.size() ? holes[i].Get() : nullptr;
    // An element that is hidden keeps its place in the list, so its window comes back by itself
    // once the element is active again.
    if (!hole || !hole->ActiveInTree()) {
      window->SetActive(false);
      continue;
    }
    const Engine::Rect rect = hole->ScreenRect();
    window->SetSize(rect.Size());
    window->SetPosition({rect.Center().x, rect.Center().y, 0});
    window->SetActive(true);
  }
}

// The form.

namespace Halvora::Guide {

void UI_Guide::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Field("dialog", m_Dialog);
  fields.Field("pointer", m_Pointer);
  fields.Field("mask", m_Mask);
  fields.Field("photo", photo);
  fields.Operation("OnButtonClick", this, &UI_Guide::OnButtonClick);
}

void UI_Guide::OnCreate() {
  _inst = this;
}

void UI_Guide::OnStart() {
  m_Dialog->Hide();
  m_Pointer->Hide();
}

UIGuideDialog& UI_Guide::ShowDialog() {
  return m_Dialog->Show();
}

Engine::Tween UI_Guide::ShowPhoto() {
  photo->Object().SetActive(true);
  auto* animation = photo->Object().Get<Engine::TweenAnimation>();
  // The photo is already showing here, so without an animation it simply appears with no fade, and
  // the caller gets an empty tween.
  if (!animation) return {};
  animation->Restart();
  return animation->GetTween();
}

void UI_Guide::HidePhoto() {
  photo->Object().SetActive(false);
}

void UI_Guide::OnButtonClick() {
  Framework::FrameworkLog::Error("onclicked");
}

}  // namespace Halvora::Guide
