#pragma once

#include <map>
#include <string>

#include "platform/engine/scene/World.h"

namespace Engine {

/// Writes each call that it gets into a log, as "name.call ", and then runs that call's hook once.
class Probe : public SceneBehaviour {
 public:
  explicit Probe(std::string& log) : m_Log(log) {}

  std::map<std::string, std::function<void()>> Hooks;

 private:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnFrame(float) override { Note("frame"); }
  void AfterFrame(float) override { Note("after"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  void Note(const std::string& call) {
    m_Log += Object().Name() + '.' + call + ' ';
    if (const auto hook = Hooks.extract(call)) hook.mapped()();
  }

  std::string& m_Log;
};

/// A probe on a new object that is not active yet.
inline Probe& AddProbe(SceneObject& parent, std::string name, std::string& log) {
  SceneObject& object = parent.CreateChild(std::move(name));
  object.SetActive(false);
  return object.Add<Probe>(log);
}

}  // namespace Engine
