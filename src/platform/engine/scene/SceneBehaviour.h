#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/routine/Routine.h"
#include "platform/engine/scene/Handle.h"

namespace Engine {

class Fields;
class SceneObject;

/// A component of a scene object. Anything may be created, hidden or destroyed from inside its calls.
class SceneBehaviour : public Trackable {
 public:
  virtual ~SceneBehaviour();

  /// Not yet known in the constructor.
  SceneObject& Object() const { return *m_Object; }
  /// The name that its template gave the class; empty if it was added by code.
  std::string_view TypeName() const { return m_TypeName; }

  bool Enabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  /// Enabled on an object that is active in the tree: true between `OnEnable` and `OnDisable`.
  bool IsRunning() const { return m_Running; }
  /// Disables it now and removes it at the end of the frame.
  void Destroy();
  bool IsDestroyed() const { return m_Doomed; }

  /// Runs at once up to its first wait, and ends when the object is deactivated or destroyed. On an
  /// inactive object it does not run.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();
  /// These two go on while the object is inactive, and end when it is destroyed.
  RoutineHandle CallAfter(float delay, std::function<void()> call);
  RoutineHandle CallEvery(float firstDelay, float interval, std::function<void()> call);
  void StopCalls();

  /// Names the template's fields and the operations that templates may bind. It is also called to look an
  /// operation up, so it must do nothing but talk to `fields`.
  virtual void Declare(Fields&) {}

 protected:
  /// The first time that its object is active, with every field read and bound.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before its first frame.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only if it was created.
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class SceneObject;
  friend class Templates;
  friend class World;

  // A class that does not override these leaves the frame's lists at the first call, and costs nothing.
  virtual void OnFrame(float /*elapsed*/) { m_Frame.wanted = false; }
  virtual void AfterFrame(float /*elapsed*/) { m_AfterFrame.wanted = false; }

  struct Turn {
    bool wanted = true, listed = false;
  };

  /// Makes the calls that are due after a change of its own or its object's state.
  void Refresh();
  void Finish();

  SceneObject* m_Object = nullptr;
  std::string_view m_TypeName;
  std::vector<RoutineHandle> m_Routines, m_Calls;
  Turn m_Frame, m_AfterFrame;
  bool m_Enabled = true, m_Created = false, m_Started = false, m_Running = false, m_Doomed = false;
  /// Inside `OnCreate`, which no other call interrupts.
  bool m_Creating = false;
};

}  // namespace Engine
