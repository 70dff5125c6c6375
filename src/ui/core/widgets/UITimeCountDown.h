#pragma once

#include <functional>

#include "foundation/time/IntervalCounter.h"
#include "platform/engine/scene/SceneBehaviour.h"

namespace Engine {
class Text;
}

/// A label that shows the time left on a counter, refreshed every second from its start. Once the time is up
/// the callback runs at every refresh for as long as the counter stays due.
class UITimeCountDown : public Engine::SceneBehaviour {
 public:
  using IntervalCounterGetter = std::function<const Halvora::IntervalCounter*()>;
  using CallBack = std::function<void()>;

  IntervalCounterGetter timeCounterGetter;
  CallBack countDownCallBack;

  /// Asks the getter again.
  void UpdateIntervalCounter();
  void UpdateTimeDisplay();

  void Declare(Engine::Fields& fields) override;

 private:
  void OnStart() override;

  const Halvora::IntervalCounter* m_IntervalCounter = nullptr;
  Engine::Handle<Engine::Text> text;
};

/// Marks an object for code that binds to it by name; nothing reads it.
class UIElement : public Engine::SceneBehaviour {
 public:
  std::string ComponentClassName = "SceneObject";
  std::string ComponentName;

  void Declare(Engine::Fields& fields) override;
};
