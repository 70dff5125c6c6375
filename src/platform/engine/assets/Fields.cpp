/*
 * Turns the attributes and nested elements of a template node into component values and event
 * bindings. `Read` makes a `Fields`, lets the callback ask for what it knows, then rejects
 * whatever was left unasked, using flags that `Take` and `Each` set. The text converters throw
 * plain exceptions, to which `Read` adds the file and line. Bindings run a component's `Declare`
 * in a lookup mode, where fields read as absent and the matching operation is captured as a
 * callable.
 */
#include "platform/engine/assets/Fields.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "platform/engine/assets/Assets.h"

namespace Engine {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
  throw std::invalid_argument(fmt::format("'{}' is not {}", text, expected));
}

template <class T, class... Base>
void ReadNumber(std::string_view text, T& value, Base... base) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value, base...);
  // The number must fill the text, so "12px" is refused. The finite test matters for floating
  // types, for which `from_chars` also accepts "inf" and "nan".
  if (error != std::errc() || stop != end || !std::isfinite(value)) Refuse(text, "a fitting number");
}

template <int Length>
void ReadVector(std::string_view text, glm::vec<Length, float>& value) {
  const auto pieces = Split(text, ' ');
  const int count = static_cast<int>(pieces.size());
  // For a `Vec3`, "1 2" sets x and y only, and "5" becomes 5 5 5 below.
  if (count != 1 && count != Length && !(Length == 3 && count == 2))
    Refuse(text, fmt::format("{} numbers", Length));
  for (int i = 0; i < count; ++i) ReadNumber(pieces[i], value[i]);
  if (count == 1) value = glm::vec<Length, float>(value.x);
}

SceneBehaviour* FindComponent(const SceneObject& object, std::string_view type) {
  for (const auto& behaviour : object.Behaviours()) {
    if (behaviour->TypeName() == type && !behaviour->IsDestroyed()) return behaviour.get();
  }
  return nullptr;
}

}  // namespace

void FromText(std::string_view text, bool& value) {
  if (text != "true" && text != "false") Refuse(text, "true or false");
  value = text == "true";
}

void FromText(std::string_view text, int& value) {
  ReadNumber(text, value);
}
void FromText(std::string_view text, float& value) {
  ReadNumber(text, value);
}
void FromText(std::string_view text, double& value) {
  ReadNumber(text, value);
}
void FromText(std::string_view text, std::string& value) {
  value = text;
}
void FromText(std::string_view text, Vec2& value) {
  ReadVector(text, value);
}
void FromText(std::string_view text, Vec3& value) {
  ReadVector(text, value);
}
void FromText(std::string_view text, Vec4& value) {
  ReadVector(text, value);
}

void FromText(std::string_view text, Color& value) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) Refuse(text, "a colour");
  const auto channel = [&](size_t at) {
    // Stays at 255 when the text ends early, which makes "#FF8000" opaque; "#FF800040" gives alpha
    // 64/255.
    unsigned byte = 255;
    if (at < text.size()) ReadNumber(text.substr(at, 2), byte, 16);
    return byte / 255.0f;
  };
  value = {channel(1), channel(3), channel(5), channel(7)};
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0, end = 0; start < text.size(); start = end + 1) {
    end = std::min(text.find(separator, start), text.size());
    const std::string_view piece = text.substr(start, end - start);
    // Pieces of blanks alone are dropped: "a; ;b" split at ';' gives "a" and "b".
    if (const size_t first = piece.find_first_not_of(' '); first != piece.npos) {
      pieces.push_back(piece.substr(first, piece.find_last_not_of(' ') + 1 - first));
    }
  }
  return pieces;
}

void Binding::operator()() const {
  for (const Call& call : m_Calls) {
    // Checked just before each run, because an earlier call in the list may have destroyed this
    // target.
    if (call.target && !call.target->IsDestroyed()) call.run();
  }
}

std::vector<std::string> Binding::Operations() const {
  std::vector<std::string> names;
  for (const Call& call : m_Calls) names.push_back(call.operation);
  return names;
}

Fields::Fields(const TemplateNode& node, SceneObject* object)
    : m_Node(node),
      m_Object(object),
      m_ReadAttributes(node.attributes.size()),
      m_ReadChildren(node.children.size()) {}

void Fields::Read(const TemplateNode& node, SceneObject* object, const std::function<void(Fields&)>& read) {
  Fields fields(node, object);
  try {
    read(fields);
  } catch (const std::exception& error) {
    // An origin such as "Shop.prefab:12" gives "Shop.prefab:". A message that already starts so
    // has its place, as from a nested read, and is rethrown to keep that more exact line.
    const std::string_view file = std::string_view(node.origin).substr(0, node.origin.rfind(':') + 1);
    if (std::string_view(error.what()).starts_with(file)) throw;
    node.Fail(error.what());
  }
  // Reached only when `read` succeeded, so a fault in a value is reported before an unknown
  // attribute.
  for (size_t i = 0; i < node.attributes.size(); ++i) {
    if (!fields.m_ReadAttributes[i])
      node.Fail(fmt::format("{} has no attribute '{}'", node.kind, node.attributes[i].name));
  }
  for (size_t i = 0; i < node.children.size(); ++i) {
    const TemplateNode& child = node.children[i];
    if (!fields.m_ReadChildren[i]) child.Fail(fmt::format("{} has no element '{}'", node.kind, child.kind));
  }
}

void Fields::Each(std::string_view kind, const std::function<void(Fields&)>& read) {
  for (size_t i = 0; IsReading() && i < m_Node.children.size(); ++i) {
    if (!kind.empty() && m_Node.children[i].kind != kind) continue;
    m_ReadChildren[i] = true;
    Read(m_Node.children[i], m_Object, read);
  }
}

const std::string* Fields::Take(std::string_view name) {
  // In lookup mode the loop never starts, so the result is null, as for an absent attribute.
  for (size_t i = 0; IsReading() && i < m_Node.attributes.size(); ++i) {
    if (m_Node.attributes[i].name != name) continue;
    m_ReadAttributes[i] = true;
    return &m_Node.attributes[i].value;
  }
  return nullptr;
}

SceneObject& Fields::Resolve(std::string_view path) const {
  // The nearest starting point wins. Without an object the loop is skipped and the path fails.
  for (SceneObject* from = m_Object; from; from = from->Parent()) {
    if (SceneObject* found = from->Find(path)) return *found;
  }
  Fail(fmt::format("no object lies at '{}'", path));
}

void Fields::Convert(std::string_view text, Binding& binding) {
  binding = {};
  for (const std::string_view call : Split(text, ';')) binding.m_Calls.push_back(Bind(call));
}

// "Panel/Shop:Door.Open(2)" splits into argument "2", starting object "Panel/Shop", component
// "Door" and operation "Open".
Binding::Call Fields::Bind(std::string_view call) const {
  Fields lookup(m_Node, m_Object);
  std::string_view name = call;
  // The argument is cut off first, so a colon or dot inside it cannot be taken for a separator.
  if (const size_t open = name.find('('); open != name.npos && name.ends_with(')')) {
    lookup.m_Argument = name.substr(open + 1, name.size() - open - 2);
    name = name.substr(0, open);
  }
  SceneObject* from = m_Object;
  if (const size_t colon = name.find(':'); colon != name.npos) {
    from = &Resolve(name.substr(0, colon));
    name.remove_prefix(colon + 1);
  }
  const size_t dot = name.rfind('.');
  SceneBehaviour* target = nullptr;
  if (dot != name.npos && dot > 0 && dot + 1 < name.size()) {
    lookup.m_Operation = name.substr(dot + 1);
    // Climbs from the starting object until one has the component; if none does, `target` stays
    // null and the binding fails below.
    for (; from && !target; from = from->Parent()) target = FindComponent(*from, name.substr(0, dot));
  }
  // The operation name set above puts `lookup` in lookup mode, so `Field` changes nothing in the
  // live target and the matching `Operation` fills `m_Found`.
  if (target) target->Declare(lookup);
  if (!lookup.m_Found) Fail(fmt::format("unknown binding '{}'", call));
  return {std::string(lookup.m_Operation), target, std::move(lookup.m_Found)};
}

}  // namespace Engine
