#pragma once

#include <optional>

#include "platform/engine/assets/Fields.h"
#include "platform/engine/input/PointerHandler.h"
#include "platform/engine/scene/Signal.h"

namespace Engine {

class Image;
class Sprite;

/// Answers a tap on the graphics of its object and below it: first its template's binding, then `Clicked`.
class Button : public PointerHandler {
 public:
  void Declare(Fields& fields) override;

  Signal<> Clicked;
  const Binding& ClickBinding() const { return m_Click; }

  /// A button that is not interactable wears its disabled look and swallows taps.
  bool Interactable() const { return m_Interactable; }
  void SetInteractable(bool interactable);

 private:
  /// What is set here replaces the image's own.
  struct Look {
    std::optional<const Sprite*> Picture;
    std::optional<Color> Tint;
  };

  void OnCreate() override { ShowState(); }
  bool TakesPress() const override { return true; }
  void OnClick() override;

  void ShowState();

  Binding m_Click;
  Handle<Image> m_Image;
  /// The disabled look, or the usual one while the image wears the disabled one.
  Look m_SpareLook;
  bool m_Interactable = true;
  bool m_LooksInteractable = true;
};

}  // namespace Engine
