#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/engine/routine/Routine.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/widgets/Graphic.h"
#include "ui/core/UGui.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
namespace Orvel::Components {
class HoleMask;
}

/// The guide's speech bubble. It places itself at a screen point by its world position, so its canvas must
/// draw in screen units; it always stays whole on the screen.
class UIGuideDialog final : public Engine::SceneBehaviour {
 public:
  enum class Position { Center = 0, Top = 1, Bottom = 2 };

  std::string text() const;
  void text(const std::string& value);
  UIGuideDialog& SetText(const std::string& value);

  UIGuideDialog& Show() { return Show(Position::Center); }
  UIGuideDialog& Show(Position pos);
  Engine::RoutineHandle Show(float duration) { return Show(duration, Position::Center); }
  /// Restarts the hide timer: only the last call's duration counts.
  Engine::RoutineHandle Show(float duration, Position pos);
  /// Its lower left corner lands on the screen point of `worldPos`, moved by `screenOffset`.
  UIGuideDialog& Show(Engine::Vec3 worldPos, Engine::Vec2 screenOffset);
  void SetPosition(Position pos);
  /// Also cancels a running hide timer.
  void Hide();
  Engine::Routine DelayHide(float duration);
  bool Visible() const;

  void Declare(Engine::Fields& fields) override;

 protected:
  void OnCreate() override;

 private:
  void KeepOnScreen();
  void FindTail();

  Engine::Handle<Engine::Text> m_Text;
  Engine::Handle<Engine::SceneObject> m_Bubble;
  /// The tail points at a speaker; a bubble shown at a fixed place has none.
  Engine::Handle<Engine::SceneObject> m_Tail;
  float m_TailX = 0;
  std::optional<Engine::RoutineHandle> m_HideTimer;
};

namespace Halvora::Guide {

/// The guide's pointing hand. Its art points up at rotation 0.
class UIGuidePointer final : public Engine::SceneBehaviour {
 public:
  void Show();
  void Hide();
  /// Over a form element, moved by `offset`; shows the pointer.
  UIGuidePointer& PointTo(const Engine::SceneObject& target, Engine::Vec2 offset);
  /// Over a scene object of the island: placed at its screen point but not shown (a form element is
  /// handled as above, and shown).
  UIGuidePointer& PointToObject(const Engine::SceneObject& target, Engine::Vec2 offset);
  /// Only the four unit vectors turn it.
  UIGuidePointer& SetDirection(Engine::Vec2 dir);
};

}  // namespace Halvora::Guide

/// The guide's full-screen shade. While it blocks, taps on forms reach only its holes; taps on the shade
/// itself go on to the island, whose own list of allowed buttons filters them.
class UIGuideMask final : public Engine::SceneBehaviour, public Engine::RaycastFilter {
 public:
  bool Block() const;
  /// False also clears the holes; true with no holes shades and blocks the whole screen.
  void Block(bool block);
  void ClearHole();
  std::vector<Engine::Handle<Engine::SceneObject>>& HoleImages() const;
  void SetHoleImage(std::span<Engine::SceneObject* const> rectangles);
  void SetHoleImage(Engine::SceneObject& rectangle);

  bool IsRaycastLocationValid(Engine::Vec2) const override { return true; }
  bool LetsIslandThrough() const override { return true; }
  void Declare(Engine::Fields& fields) override;

 protected:
  void OnFrame(float elapsed) override;

 private:
  Engine::Handle<Orvel::Components::HoleMask> m_HoleMask;
  /// The clear frames drawn over the holes, one for each, in order.
  std::vector<Engine::Handle<Engine::SceneObject>> m_Windows;
  Engine::Handle<Engine::SceneObject> m_WindowTemplate;
};

namespace Halvora::Guide {

/// The tutorial's form: bubble, pointer, shade and the photo of the island in its prime. It stays open for
/// the rest of the game once the guide has opened it.
class UI_Guide final : public UGui {
 public:
  static UI_Guide* inst() { return _inst.Get(); }

  UIGuideDialog& GetDialog() const { return *m_Dialog; }
  UIGuidePointer& GetUIPointer() const { return *m_Pointer; }
  UIGuideMask& GetMask() const { return *m_Mask; }
  UIGuideDialog& ShowDialog();
  /// The photo's own fade-in, to be awaited.
  Engine::Tween ShowPhoto();
  void HidePhoto();
  void OnButtonClick();
  /// Does nothing: a back key that closes the newest form must not take the tutorial's screen away mid-step.
  void CloseUI() override {}

  void Declare(Engine::Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  static inline Engine::Handle<UI_Guide> _inst;
  Engine::Handle<UIGuideDialog> m_Dialog;
  Engine::Handle<UIGuidePointer> m_Pointer;
  Engine::Handle<UIGuideMask> m_Mask;
  Engine::Handle<Engine::Image> photo;
};

}  // namespace Halvora::Guide
