#pragma once

#include "platform/engine/scene/SceneBehaviour.h"

namespace Engine {

/// Confines the graphics on its object and below it, for the eye and for the pointer, to the upright box
/// round its rectangle. A canvas that overrides the sorting escapes it.
class Clip : public SceneBehaviour {};

}  // namespace Engine
