#pragma once

#include "platform/engine/routine/Scheduler.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/Signal.h"

namespace Engine {

/// The tree of objects and the order of a frame. One exists at a time; it needs no window.
class World {
 public:
  static constexpr float FrameSeconds = 1.0f / 60;
  static constexpr float FixedStepSeconds = 0.02f;
  static constexpr float LongestFrameSeconds = 0.1f;

  World();
  ~World();
  static World& Current() { return *s_Current; }

  SceneObject& Root() { return m_Root; }

  /// The world's one `T`, made on first use. Services go after the objects, the newest first.
  template <class T>
  T& Service() {
    static const size_t slot = s_ServiceSlots++;
    if (slot >= m_Services.size() || !m_Services[slot]) AddService(slot, std::make_shared<T>());
    return *static_cast<T*>(m_Services[slot]);
  }

  /// Start calls, fixed steps, `Modules`, `OnFrame`, `Animating`, routines, `AfterFrame`, `LayingOut`,
  /// `Drawing`, end-of-frame routines, destruction. Pointer input belongs before it.
  void RunFrame(float elapsed = FrameSeconds);
  /// Runs as many usual frames as make up that time.
  void RunFor(float seconds);
  Signal<float> Modules, Animating;
  Signal<> LayingOut, Drawing;

  /// Game time in seconds.
  double Time() const { return m_Time; }
  float FrameTime() const { return m_FrameTime; }
  long FrameCount() const { return m_FrameCount; }
  /// Running routines, with the delayed and repeating calls.
  int RoutineCount() const { return m_Scheduler.Count(); }

  Vec2 ScreenSize() const { return m_ScreenSize; }
  void SetScreenSize(Vec2 size);

  /// These tell every created behaviour on an active object; `Pausing` comes first.
  void SetPaused(bool paused);
  void Quit();
  bool Paused() const { return m_Paused; }
  Signal<bool> Pausing;
  /// Texts from the host, emitted between frames.
  Signal<std::string_view> HostMessage;

 private:
  friend class SceneBehaviour;
  friend class SceneObject;
  using Behaviours = std::vector<Handle<SceneBehaviour>>;

  void AddService(size_t slot, std::shared_ptr<void> service);
  void StartBehaviours();
  void TakeTurns(Behaviours& list, SceneBehaviour::Turn SceneBehaviour::*turn,
                 void (SceneBehaviour::*call)(float));
  void TellAll(const std::function<void(SceneBehaviour&)>& tell);
  void RemoveDestroyed();

  static inline World* s_Current = nullptr;
  static inline size_t s_ServiceSlots = 0;

  SceneObject m_Root{"", nullptr};
  Scheduler m_Scheduler;
  std::vector<void*> m_Services;
  std::vector<std::shared_ptr<void>> m_OwnedServices;
  Behaviours m_Starting, m_Framed, m_AfterFramed, m_Changed, m_DoomedBehaviours;
  std::vector<Handle<SceneObject>> m_DoomedObjects;
  Vec2 m_ScreenSize{1080, 1920};
  double m_Time = 0, m_FixedTime = 0;
  float m_FrameTime = FrameSeconds;
  long m_FrameCount = 0;
  bool m_Paused = false;
};

}  // namespace Engine
