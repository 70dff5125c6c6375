/*
 * Drives the world from SDL's events and a sixty-a-second pacer. Each turn of `Run` waits until
 * the frame is due, fits the screen, hands out the queued events and runs one frame; the world
 * calls back into `Draw` through its `Drawing` signal. While the world is paused, the loop sleeps
 * in SDL until an event arrives, and `Resume` restarts the pacer.
 */
#include "platform/engine/host/MainLoop.h"

#include <SDL.h>

#include <csignal>
#include <limits>
#include <thread>

#include "platform/engine/input/Pointer.h"
#include "platform/engine/scene/World.h"

namespace Engine {
namespace {

// Touch ids are masked to be non-negative, so they cannot collide with this one.
constexpr int MouseFinger = -1;

}  // namespace

// Keeps references to both the world and the window, so they must outlive the loop.
MainLoop::MainLoop(World& world, Window& window)
    : m_World(world),
      m_Window(window),
      m_Fit(window.Size()),
      m_Drawing(world.Drawing.Connect([this] { Draw(); })) {
  // Closing the terminal must not cost the player's progress: SDL turns SIGTERM, but not SIGHUP, into a quit.
  std::signal(SIGHUP, [](int) { std::raise(SIGTERM); });
}

void MainLoop::Run() {
  while (m_Running) {
    SDL_Event event;
    if (m_World.Paused()) {
      if (SDL_WaitEvent(&event)) Dispatch(event);
      continue;
    }
    // Sleeping before the events are read, not after, lets the frame see the newest input.
    std::this_thread::sleep_until(m_Pacer.NextFrameDue());
    FitScreen();
    while (SDL_PollEvent(&event)) Dispatch(event);
    // The events just handled may have ended the loop or paused the world, so both are checked
    // again.
    if (m_Running && !m_World.Paused()) m_World.RunFrame(m_Pacer.BeginFrame(FramePacer::Clock::now()));
  }
}

void MainLoop::FitScreen() {
  m_Fit = ScreenFit(m_Window.Size());
  m_World.SetScreenSize(m_Fit.ScreenSize());
}

void MainLoop::Draw() {
  m_Renderer.Draw(m_Fit.Area());
  m_Window.Present();
}

void MainLoop::Dispatch(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      m_Running = false;
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      m_World.SetPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      Resume();
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
      HandleMouse(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      HandleTouch(event);
      break;
  }
}

void MainLoop::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
      m_World.SetPaused(true);
      break;
    // Which of these ends a minimised spell depends on the desktop.
    case SDL_WINDOWEVENT_RESTORED:
    // Several of these may follow one another; `Resume` does nothing once the world is running.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      Resume();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // Done at once, so that pointer events later in the same batch are placed by the new size.
      FitScreen();
      break;
  }
}

void MainLoop::HandleMouse(const SDL_Event& event) {
  Pointer& pointer = m_World.Service<Pointer>();
  if (event.type == SDL_MOUSEMOTION) {
    pointer.Move(MouseFinger, MousePoint(event.motion.x, event.motion.y));
  } else if (event.type == SDL_MOUSEWHEEL) {
    pointer.Wheel(MousePoint(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    const Vec2 point = MousePoint(event.button.x, event.button.y);
    event.type == SDL_MOUSEBUTTONDOWN ? Press(MouseFinger, point) : pointer.Release(MouseFinger, point);
  }
}

void MainLoop::HandleTouch(const SDL_Event& event) {
  const SDL_TouchFingerEvent& touch = event.tfinger;
  // A touch pad already moves the mouse.
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

  // Keeps the low 31 bits of SDL's 64-bit id: 0x80000005 becomes 5.
  const int finger = static_cast<int>(touch.fingerId & std::numeric_limits<int>::max());
  const auto [width, height] = m_Window.Size();
  // SDL gives touches as fractions of the window: (0.5, 0.25) in 1280 by 720 is pixel (640, 180)
  // before the fit is applied.
  const Vec2 point = m_Fit.ToScreen(Vec2(touch.x, touch.y) * Vec2(width, height));
  if (event.type == SDL_FINGERDOWN) Press(finger, point);
  if (event.type == SDL_FINGERMOTION) m_World.Service<Pointer>().Move(finger, point);
  if (event.type == SDL_FINGERUP) m_World.Service<Pointer>().Release(finger, point);
}

void MainLoop::Press(int finger, Vec2 screenPoint) {
  // Only presses are filtered. Moves and releases pass through, so a drag that leaves the screen
  // area can still end.
  if (!m_World.Paused() && m_Fit.Contains(screenPoint)) m_World.Service<Pointer>().Press(finger, screenPoint);
}

void MainLoop::Resume() {
  if (!m_World.Paused()) return;
  // Without a new pacer, a ten-minute pause would reach the world as a single frame of 600
  // seconds.
  m_Pacer = FramePacer(FramePacer::Clock::now());
  m_World.SetPaused(false);
}

Vec2 MainLoop::MousePoint(int x, int y) const {
  return m_Fit.ToScreen(Vec2(x, y) * m_Window.PixelDensity());
}

}  // namespace Engine
