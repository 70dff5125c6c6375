/*
 * Sets up a form's canvas, canvas group and texts in OnInit, then drives the group's alpha with
 * one routine at a time: up on open and resume, down before closing. Both directions stop the
 * form's running routines first, so a fade-in and a closing fade never write the alpha together.
 * The removal itself goes through UIExtension, which looks up the form manager.
 */
#include "ui/core/forms/UGuiForm.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/widgets/Canvas.h"
#include "platform/engine/widgets/CanvasGroup.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/data/LocalizationStore.h"
#include "ui/core/forms/UIExtension.h"

using Engine::Among;
using Framework::FrameworkComponent;

void UGuiForm::SetMainFont(const Engine::Font* font) {
  if (!font) {
    Framework::FrameworkLog::Error("Main font is invalid.");
    return;
  }
  s_MainFont = font;
}

void UGuiForm::Declare(Engine::Fields& fields) {
  // Close is overloaded, so the cast picks the version without an argument, which is the one that
  // fades.
  fields.Operation("Close", this, static_cast<void (UGuiForm::*)()>(&UGuiForm::Close));
}

int UGuiForm::Depth() const {
  return m_CachedCanvas ? m_CachedCanvas->SortingOrder() : 0;
}

void UGuiForm::OnInit(const Framework::UserData&) {
  Engine::Canvas& canvas = Object().GetOrAdd<Engine::Canvas>();
  canvas.SetOverridesSorting(true);
  m_CachedCanvas = canvas;
  m_OriginalDepth = canvas.SortingOrder();
  m_CanvasGroup = Object().GetOrAdd<Engine::CanvasGroup>();
  Object().Stretch();
  const auto* dictionary = FrameworkComponent::Find<Framework::LocalizationStore>();
  for (Engine::Text* text : Object().AllBelow<Engine::Text>(Among::All)) {
    // The font is read here alone, so forms initialised before SetMainFont keep the font of their
    // template.
    if (s_MainFont) {
      Engine::TextStyle style = text->Style();
      style.font = s_MainFont;
      text->SetStyle(style);
    }
    const std::string& content = text->Content();
    if (dictionary && !content.empty() && dictionary->HasRawString(content))
      text->SetContent(dictionary->GetString(content));
  }
}

void UGuiForm::OnOpen(const Framework::UserData&) {
  FadeIn();
}

void UGuiForm::OnResume() {
  FadeIn();
}

void UGuiForm::FadeIn() {
  if (!m_CanvasGroup) return;
  m_CanvasGroup->SetAlpha(0);
  // This also ends a CloseAfterFade under way, so a form that resumes while fading out stays open.
  StopRoutines();
  StartRoutine(UIExtension::FadeToAlpha(m_CanvasGroup, 1, FadeTime));
}

void UGuiForm::Close(bool ignoreFade) {
  StopRoutines();
  if (ignoreFade) {
    UIExtension::CloseUIForm(*this);
  } else {
    StartRoutine(CloseAfterFade());
  }
}

Engine::Routine UGuiForm::CloseAfterFade() {
  // The fade starts from the current alpha: closed at 0.4, the form still takes the whole FadeTime
  // to reach 0.
  co_await UIExtension::FadeToAlpha(m_CanvasGroup, 0, FadeTime);
  UIExtension::CloseUIForm(*this);
}
