#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/engine/scene/SceneObject.h"

namespace Halvora::Replay {

/// The active object at "Name/Child", whose first name may lie anywhere in the tree and whose later names may
/// each be "*" for any active child; or the first active button under it that is bound to the operation in
/// "Name/Child:Operation". Null if there is none.
Engine::SceneObject* FindActive(std::string_view path);

/// Where a finger would touch the object; none if it is in the 3D scene and no camera shows that.
std::optional<Engine::Vec2> ScreenPlace(Engine::SceneObject& object);

/// Where a tap reaches the object, or why it cannot: it is off screen or covered. A label passes for its
/// button, but a backdrop that merely lies above the object in the tree does not.
std::variant<Engine::Vec2, std::string> TapPlace(Engine::SceneObject& object);

/// What the object shows on the screen: the extent of its text's drawn characters, or else its rectangle if
/// it is a widget. None for an object of the 3D scene, or a text that draws nothing.
std::optional<Engine::Rect> DrawnRect(Engine::SceneObject& object);

/// The object's text with its line breaks and unbreakable spaces as blanks; none if it shows no text.
std::optional<std::string> TextOf(const Engine::SceneObject& object);

/// The operations that a tap on the object calls.
std::vector<std::string> OperationsOf(const Engine::SceneObject& object);

}  // namespace Halvora::Replay
