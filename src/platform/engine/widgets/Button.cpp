/*
 * Runs a button's clicks and its disabled look. Every change of state ends in ShowState, which
 * trades the image's sprite and tint for the spare ones.
 */
#include "platform/engine/widgets/Button.h"

#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/widgets/Image.h"

namespace Engine {

void Button::Declare(Fields& fields) {
  fields.Field("click", m_Click);
  fields.Field("interactable", m_Interactable);
  fields.Field("image", m_Image);
  fields.Field("disabledSprite", m_SpareLook.Picture);
  fields.Field("disabledColor", m_SpareLook.Tint);
}

void Button::SetInteractable(bool interactable) {
  m_Interactable = interactable;
  ShowState();
}

void Button::OnClick() {
  if (!m_Interactable) return;
  m_Click();
  Clicked.Emit();
}

void Button::ShowState() {
  // Goes on only when the state differs from the look, because the swaps below undo themselves if
  // run twice.
  if (std::exchange(m_LooksInteractable, m_Interactable) == m_Interactable) return;
  Image* image = m_Image ? m_Image.Get() : Object().Get<Image>();
  if (!image) return;
  if (m_SpareLook.Picture) image->SetSprite(std::exchange(*m_SpareLook.Picture, image->GetSprite()));
  if (m_SpareLook.Tint) image->SetTint(std::exchange(*m_SpareLook.Tint, image->Tint()));
}

}  // namespace Engine
