/*
 * Acts on the current world as a person at the screen would. Touches are pointer events with
 * frames run between them, and those frames run in Wait, which moves the wall clock and the world
 * together; StayAway moves the clock alone. ActAtRandom chooses among these actions, while Draw
 * stands apart and needs no touch before it.
 */
#include "replay/Player.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/engine/host/Random.h"
#include "platform/engine/input/BoxCollider.h"
#include "platform/engine/input/Pointer.h"
#include "replay/ObjectPath.h"

namespace Halvora::Replay {

using namespace Engine;

namespace {

constexpr int Finger = 0;
constexpr int FramesPerSecond = 60;
constexpr int DragFrames = 15;

Vec2 RandomPoint() {
  // Braces evaluate from left to right, so x takes the first number drawn and y the second, and a
  // seed repeats the same points.
  return Vec2{Random::Value(), Random::Value()} * World::Current().ScreenSize();
}

/// A point on something that takes taps, most of the time, and the name of what lies there.
std::pair<Vec2, std::string> RandomTarget() {
  std::vector<SceneObject*> targets;
  World::Current().Root().Walk(Among::Active, [&](SceneObject& object) {
    if (!object.Get<PointerHandler>() && !object.Get<BoxCollider>()) return;
    const auto place = ScreenPlace(object);
    // Leaves out what is covered by something else, so the name returned is that of the object the
    // touch lands on.
    if (place && Rect{Vec2(0), World::Current().ScreenSize()}.Contains(*place) &&
        Pointer::Current().TargetAt(*place) == &object) {
      targets.push_back(&object);
    }
  });
  if (targets.empty()) return {RandomPoint(), "nothing"};
  SceneObject& target = *targets[Random::Range(0, static_cast<int>(targets.size()))];
  // No frame has run since the walk, so the place found there still exists.
  return {*ScreenPlace(target), target.Path()};
}

}  // namespace

void Player::Wait(double seconds) {
  World& world = World::Current();
  // Taking differences of whole positions keeps rounding from adding up: at 100 ticks a second,
  // frames 1 to 3 would stand at 1, 3 and 5, and any 60 frames would make exactly 100.
  const auto ticksAt = [](long frame) { return frame * TimeSpan::TicksPerSecond / FramesPerSecond; };
  // Rounds to the nearest frame: 0.03 s is 1.8 frames and runs 2, while 0 s still runs one.
  for (long frames = std::max(1L, Saturate<long>(seconds * FramesPerSecond + 0.5)); frames > 0; --frames) {
    m_Clock.Advance(TimeSpan::FromTicks(ticksAt(world.FrameCount() + 1) - ticksAt(world.FrameCount())));
    world.RunFrame();
  }
}

void Player::Hold(Vec2 point, double seconds) {
  Pointer::Current().Press(Finger, point);
  Wait(seconds);
  Pointer::Current().Release(Finger, point);
  // Gives the game a frame to act on the release before the caller goes on.
  Wait(0);
}

void Player::Drag(Vec2 from, Vec2 to) {
  Pointer::Current().Press(Finger, from);
  for (int frame = 1; frame <= DragFrames; ++frame) {
    // The frame comes before the move, so the press is first seen at `from`. Move 15 of 15 ends
    // exactly at `to`.
    Wait(0);
    Pointer::Current().Move(Finger, glm::mix(from, to, static_cast<float>(frame) / DragFrames));
  }
  Pointer::Current().Release(Finger, to);
  Wait(0);
}

void Player::StayAway(double seconds) {
  World::Current().SetPaused(true);
  // The clock must jump between pause and resume, with no frame run, so that the game meets the
  // time as an absence.
  m_Clock.Advance(TimeSpan::FromSeconds(seconds));
  World::Current().SetPaused(false);
}

std::string Player::ActAtRandom() {
  const int percent = Random::Range(0, 100);
  // From 85 up the start is any point, which makes 85 to 94 blind taps and 95 upward blind drags.
  const auto [point, target] =
      percent < 85 ? RandomTarget() : std::pair{RandomPoint(), std::string("nothing")};
  std::string action;
  if (percent < 2) {
    const int seconds = Random::Range(1, 8 * 3600);
    StayAway(seconds);
    action = fmt::format("away for {} s", seconds);
  } else if (percent < 10) {
    const float seconds = Random::Range(0.1f, 1.0f);
    Hold(point, seconds);
    action = fmt::format("a hold of {:.2f} s at ({:.0f}, {:.0f}) on {}", seconds, point.x, point.y, target);
  } else if (percent < 20 || percent >= 95) {
    const Vec2 to = RandomPoint();
    Drag(point, to);
    action = fmt::format("a drag from ({:.0f}, {:.0f}) on {} to ({:.0f}, {:.0f})", point.x, point.y, target,
                         to.x, to.y);
  } else {
    Tap(point);
    action = fmt::format("a tap at ({:.0f}, {:.0f}) on {}", point.x, point.y, target);
  }
  // Runs at least one frame, the first one after an absence.
  Wait(Random::Range(0.0f, 0.3f));
  return action;
}

const Renderer& Player::Draw() {
  if (!m_Renderer) {
    // The window is declared before the renderer in the class, so it also outlives it.
    m_Window.emplace("Halvora", m_Size, Window::Mode::Offscreen);
    m_Renderer.emplace();
  }
  // Twice, because a preview camera draws only once its picture has been on the screen.
  for (int pass = 0; pass < 2; ++pass) m_Renderer->Draw(ScreenFit(m_Size).Area());
  return *m_Renderer;
}

}  // namespace Halvora::Replay
