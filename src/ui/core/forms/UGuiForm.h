#pragma once

#include "platform/engine/scene/Handle.h"
#include "platform/framework/form/FormBehaviour.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class Font;
}  // namespace Engine

/// The fading base of a full-screen form: it stretches over its group, localises the texts whose content is a
/// dictionary key, and fades in over `FadeTime` whenever it opens or resumes. It keeps its template's sorting
/// order whatever its group.
class UGuiForm : public Framework::FormBehaviour {
 public:
  static constexpr int DepthFactor = 100;
  static constexpr float FadeTime = 0.3f;

  /// Fades out, still open and taking taps, and then closes.
  void Close() { Close(false); }
  void Close(bool ignoreFade);
  int Depth() const;
  int OriginalDepth() const { return m_OriginalDepth; }
  void PlayUISound(int /*uiSoundId*/) {}

  /// A null font is refused with an error in the log.
  static void SetMainFont(const Engine::Font* font);
  static const Engine::Font* MainFont() { return s_MainFont; }

  void Declare(Engine::Fields& fields) override;

 protected:
  void OnInit(const Framework::UserData& userData) override;
  void OnOpen(const Framework::UserData& userData) override;
  void OnResume() override;

  Engine::Handle<Engine::CanvasGroup> m_CanvasGroup;

 private:
  void FadeIn();
  Engine::Routine CloseAfterFade();

  static inline const Engine::Font* s_MainFont = nullptr;
  Engine::Handle<Engine::Canvas> m_CachedCanvas;
  int m_OriginalDepth = 0;
};
