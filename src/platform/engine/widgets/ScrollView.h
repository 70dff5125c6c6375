#pragma once

#include "platform/engine/input/Glide.h"
#include "platform/engine/input/PointerHandler.h"

namespace Engine {

/// Lets the player drag and throw a content widget within its parent, the viewport, which clips it.
/// Content pulled past an end springs back, and content that fits rests at the top left.
class ScrollView : public PointerHandler {
 public:
  void Declare(Fields& fields) override;

  SceneObject* Content() const { return m_Content; }

 private:
  void OnCreate() override;
  void OnDisable() override { m_Glide.Stop(); }
  void OnFrame(float elapsed) override;

  bool TakesDrag() const override { return m_Content; }
  void OnGrab(const PointerEvent&) override { m_Glide.Stop(); }
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd() override { m_Dragging = false; }
  void OnWheel(float steps) override;

  Vec2 InViewport(Vec2 screenPoint) const;
  /// How far the content would lie past its ends after moving by `distance`.
  Vec2 Overshoot(Vec2 distance = Vec2(0)) const;
  void Shift(Vec2 distance);

  Handle<SceneObject> m_Content;
  /// 1 for each axis that scrolls.
  Vec2 m_Axes{0, 1};
  /// From the finger to the content's anchored position.
  Vec2 m_Hold{0};
  bool m_Dragging = false;
  Glide m_Glide;
};

}  // namespace Engine
