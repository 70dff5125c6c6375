#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/host/DateTime.h"
#include "platform/engine/host/Window.h"
#include "platform/engine/scene/World.h"

namespace Halvora::Replay {

/// Stands in for a person at the current world: lets time pass, touches the screen and looks at it.
class Player {
 public:
  Player(Engine::WallClock& clock, Engine::PixelSize size) : m_Clock(clock), m_Size(size) {}

  /// Runs frames, at least one, and moves the wall clock with them.
  void Wait(double seconds);
  void Hold(Engine::Vec2 point, double seconds);
  /// Shorter than anything that the game takes for a hold.
  void Tap(Engine::Vec2 point) { Hold(point, 0.05); }
  void Drag(Engine::Vec2 from, Engine::Vec2 to);
  void StayAway(double seconds);
  /// One random tap, hold, drag or absence; returns what it did, in words.
  std::string ActAtRandom();

  /// Draws the screen as it stands; the first call sets the graphics up.
  const Engine::Renderer& Draw();

 private:
  Engine::WallClock& m_Clock;
  Engine::PixelSize m_Size;
  std::optional<Engine::Window> m_Window;
  std::optional<Engine::Renderer> m_Renderer;
};

}  // namespace Halvora::Replay
