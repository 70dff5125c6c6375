#pragma once

#include "platform/engine/host/FramePacer.h"
#include "platform/engine/host/ScreenFit.h"
#include "platform/engine/host/Window.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/Signal.h"

union SDL_Event;

namespace Engine {

class World;

/// Runs a world in a window at sixty frames a second, hands it the mouse and the touches, and pauses it while
/// the window is minimised.
class MainLoop {
 public:
  MainLoop(World& world, Window& window);

  /// Returns when the window is closed or the process is asked to end. Telling the world to quit is the
  /// caller's.
  void Run();

 private:
  void FitScreen();
  void Draw();
  void Dispatch(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void HandleTouch(const SDL_Event& event);
  void Press(int finger, Vec2 screenPoint);
  void Resume();
  Vec2 MousePoint(int x, int y) const;

  World& m_World;
  Window& m_Window;
  Renderer m_Renderer;
  ScreenFit m_Fit;
  FramePacer m_Pacer{FramePacer::Clock::now()};
  Connection m_Drawing;
  bool m_Running = true;
};

}  // namespace Engine
