#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>

#include "platform/engine/assets/TemplateNode.h"
#include "platform/engine/scene/SceneObject.h"

namespace Engine {

// How attribute texts become values. Overload `FromText` beside a type of your own; whatever it throws is
// reported with the file and line. Vectors are numbers between blanks: one number fills a vector, two leave
// a `Vec3`'s z as it was. Colours are "#RRGGBB" or "#RRGGBBAA".
void FromText(std::string_view text, bool& value);
void FromText(std::string_view text, int& value);
void FromText(std::string_view text, float& value);
void FromText(std::string_view text, double& value);
void FromText(std::string_view text, std::string& value);
void FromText(std::string_view text, Vec2& value);
void FromText(std::string_view text, Vec3& value);
void FromText(std::string_view text, Vec4& value);
void FromText(std::string_view text, Color& value);
/// The pieces between separators, trimmed, without the empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator);

template <class T>
void FromText(std::string_view text, std::optional<T>& value) {
  FromText(text, value.emplace());
}

/// Lists are separated by commas.
template <class T>
void FromText(std::string_view text, std::vector<T>& values) {
  values.clear();
  for (const std::string_view piece : Split(text, ',')) FromText(piece, values.emplace_back());
}

/// The calls that a template binds to an event: "Component.Operation" or "Component.Operation(argument)",
/// joined by ';'. Each goes to the nearest such component at or above the object, or to the one on the
/// object named in "path:Component.Operation". Calls whose component is gone are skipped.
class Binding {
 public:
  void operator()() const;
  explicit operator bool() const { return !m_Calls.empty(); }
  /// The bound operations' names.
  std::vector<std::string> Operations() const;

 private:
  friend class Fields;
  struct Call {
    std::string operation;
    Handle<SceneBehaviour> target;
    std::function<void()> run;
  };
  std::vector<Call> m_Calls;
};

/// Reads one template element into a component; an attribute or element that nobody asks for is an error.
/// A path to another object is tried from the component's object, then from each ancestor in turn.
class Fields {
 public:
  /// Runs `read` over `node` and throws `AssetError` on any fault. Paths and bindings need an `object`.
  static void Read(const TemplateNode& node, SceneObject* object, const std::function<void(Fields&)>& read);

  /// Leaves `value` alone, and answers false, if the attribute is absent.
  template <class T>
  bool Field(std::string_view name, T& value) {
    const std::string* text = Take(name);
    if (text) Convert(*text, value);
    return text;
  }
  template <class T>
  void Required(std::string_view name, T& value) {
    if (!Field(name, value) && IsReading()) Fail("'" + std::string(name) + "' is missing");
  }
  template <class T>
  bool Choice(std::string_view name, T& value,
              std::initializer_list<std::pair<std::string_view, T>> options) {
    const std::string* text = Take(name);
    if (!text) return false;
    for (const auto& [word, option] : options) {
      if (word == *text) return value = option, true;
    }
    Fail("'" + *text + "' is no choice for '" + std::string(name) + "'");
  }

  /// Reads each nested element of that kind, in order.
  void Each(std::string_view kind, const std::function<void(Fields&)>& read);
  /// Reads every nested element, in order; `read` tells them apart by `Node().kind`.
  void Each(const std::function<void(Fields&)>& read) { Each({}, read); }

  /// Offers a member function to bindings. It takes nothing, a value, or a `SceneObject&` (given as a path).
  template <class Self, class Base, class Result, class... Args>
  void Operation(std::string_view name, Self* self, Result (Base::*member)(Args...)) {
    static_assert(sizeof...(Args) <= 1);
    if (IsReading() || name != m_Operation) return;
    if (m_Argument.empty() != (sizeof...(Args) == 0)) Fail("wrong arguments for '" + std::string(name) + "'");
    if constexpr ((std::is_same_v<Args, SceneObject&> || ...)) {
      m_Found = [=, object = Handle(Resolve(m_Argument))] {
        if (object) (self->*member)(*object);
      };
    } else {
      m_Found = std::bind_front(member, self, Argument<std::decay_t<Args>>()...);
    }
  }

  /// False while an operation is being looked up, when every field reads as absent.
  bool IsReading() const { return m_Operation.empty(); }
  /// It lasts as long as the world, so its address can key what all instances of a template share.
  const TemplateNode& Node() const { return m_Node; }
  /// Accepts the nested elements unread, for a component that has them in a cache already.
  void SkipNested() { m_ReadChildren.assign(m_ReadChildren.size(), true); }
  [[noreturn]] void Fail(std::string_view reason) const { m_Node.Fail(reason); }

 private:
  Fields(const TemplateNode& node, SceneObject* object);
  const std::string* Take(std::string_view name);
  SceneObject& Resolve(std::string_view path) const;
  Binding::Call Bind(std::string_view call) const;

  template <class T>
  T Argument() {
    T value{};
    Convert(m_Argument, value);
    return value;
  }
  template <class T>
  void Convert(std::string_view text, T& value) {
    FromText(text, value);
  }
  void Convert(std::string_view text, Binding& binding);
  template <class T>
  void Convert(std::string_view path, Handle<T>& handle) {
    SceneObject& object = Resolve(path);
    if constexpr (std::is_same_v<T, SceneObject>) {
      handle = object;
    } else {
      handle = object.Get<T>();
      if (!handle) Fail("'" + std::string(path) + "' lacks the component that is asked for");
    }
  }
  template <class T>
  void Convert(std::string_view paths, std::vector<Handle<T>>& handles) {
    for (const std::string_view path : Split(paths, ',')) Convert(path, handles.emplace_back());
  }

  const TemplateNode& m_Node;
  SceneObject* m_Object;
  std::vector<bool> m_ReadAttributes, m_ReadChildren;
  std::string_view m_Operation, m_Argument;
  std::function<void()> m_Found;
};

}  // namespace Engine
