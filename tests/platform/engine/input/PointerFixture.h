#pragma once

#include <gmock/gmock.h>

#include "platform/engine/EngineComponents.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/input/Pointer.h"
#include "platform/engine/scene/World.h"

namespace Engine {

MATCHER_P2(IsAt, x, y, "") {
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.02f;
}

/// Keeps the words that bindings hand to "Diary.Note".
class Diary : public SceneBehaviour {
 public:
  void Declare(Fields& fields) override { fields.Operation("Note", this, &Diary::Note); }
  void Note(const std::string& word) { words += (words.empty() ? "" : " ") + word; }

  std::string words;
};

/// A world with an empty screen of 1080 by 1920, and fingers to touch it with.
class PointerFixture : public testing::Test {
 protected:
  PointerFixture() {
    RegisterEngineComponents(ComponentRegistry::Current());
    ComponentRegistry::Current().Add<Diary>("Diary");
  }

  /// Puts the objects on the screen; `at` is measured from its middle, (540, 960).
  void Show(const std::string& objects) {
    Templates::Current().InstantiateText(
        R"(<Object name="Screen" stretch="0 0 1 1"><Canvas/><Diary/>)" + objects + "</Object>", world.Root());
    world.RunFrame();
  }

  SceneObject& Named(std::string_view name) { return *world.Root().Search(name, Among::All); }
  /// What was noted since the last call.
  std::string Notes() { return std::exchange(Named("Screen").Get<Diary>()->words, {}); }

  void Tap(Vec2 point) {
    pointer.Press(0, point);
    pointer.Release(0, point);
  }

  /// Presses and moves over ten frames, and leaves the finger down.
  void Pull(Vec2 from, Vec2 to) {
    pointer.Press(0, from);
    for (int step = 1; step <= 10; ++step) {
      pointer.Move(0, glm::mix(from, to, static_cast<float>(step) / 10));
      world.RunFrame();
    }
  }

  void Throw(Vec2 from, Vec2 to) {
    Pull(from, to);
    pointer.Release(0, to);
  }

  /// Rests before it lets go, and waits for everything to settle.
  void Drag(Vec2 from, Vec2 to) {
    Pull(from, to);
    world.RunFor(0.5f);
    pointer.Release(0, to);
    world.RunFor(1);
  }

  static constexpr Vec2 Middle{540, 960};
  World world;
  Pointer& pointer = Pointer::Current();
};

}  // namespace Engine
